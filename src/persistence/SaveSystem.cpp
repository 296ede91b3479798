/*
 * Keeps the game's values in a dictionary in memory and stores it twice: in a save file and, as
 * Base64 text, in the preference store. Save collects a savable's fields into memory, and Write
 * puts a number on the dictionary and stores both copies. Read takes the copy with the higher
 * number, and Load hands the values back through the fields' setters. Direct-writable values are
 * held apart and get a file each. A periodic routine and the pause handler save through
 * SaveToDisk; a resume reads and loads again. Read and Write call PrepareStorage first, which
 * decides whether the disk is used.
 */
#include "persistence/SaveSystem.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <exception>
#include <filesystem>
#include <system_error>

#include "framework/Orca.h"
#include "framework/SaveStoreLocator.h"
#include "platform/async/Wait.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Base64.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/InputFile.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveSerializer.h"
#include "platform/storage/TextExcerpt.h"

namespace OrcaWorks::Systems {

using Platform::Base64;
using Platform::DataDirectory;
using Platform::FileSystem;
using Platform::Log;
using Platform::PreferenceStore;
using Platform::SaveSerializer;
using Platform::TextExcerpt;

namespace {
constexpr const char* DIRECT_PATH = "DirectPath";

// The save system's state beside its instance, for the running engine: the savables it saves and where the
// format comes from.
struct ClassState {
    // Entries can outlive their savable: Remember removes the empty ones, and LoadAll and SaveAll
    // skip them.
    std::vector<Platform::Ref<ISavable>> savables;
    std::function<Platform::SaveFormat()> formatSource;
};

// Looked up on each call because the state belongs to the current engine, not to the process.
ClassState& Shared() { return Platform::Engine::Current().State<ClassState>(); }

std::function<Platform::SaveFormat()>& FormatSource() { return Shared().formatSource; }

std::string Upper(std::string text) {
    // Taken as unsigned char because toupper is undefined for negative values, which a plain char
    // can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Entries a damaged file may leave out are each worth a line, but not thousands of them.
constexpr std::size_t MAX_SKIPPED_ENTRIES_LOGGED = 10;

// With 13 skipped entries, ten get a line each and one last line says that 3 more are left out.
void LogSkippedEntries(const std::vector<std::string>& skipped) {
    for (std::size_t i = 0; i < skipped.size() && i < MAX_SKIPPED_ENTRIES_LOGGED; ++i)
        Log::Warning("Reading error: " + skipped[i] + "; the entry is left out");
    if (skipped.size() > MAX_SKIPPED_ENTRIES_LOGGED)
        Log::Warning("Reading error: " + std::to_string(skipped.size() - MAX_SKIPPED_ENTRIES_LOGGED) +
                     " more entries are left out");
}

// The write number a read found, taken out of the dictionary the game sees; 0 for saves from before it.
int TakeWriteNumber(Platform::SaveDictionary& dictionary) {
    const auto it = dictionary.find(SaveSystem::WRITE_NUMBER_KEY);
    if (it == dictionary.end()) return 0;
    // A number stored as another type counts as 0, the oldest, and is still removed below.
    const int* number = std::get_if<int>(&it->second);
    const int result = number != nullptr ? *number : 0;
    // Once it is gone, a save that held nothing else is empty, and Read treats it as no save.
    dictionary.erase(it);
    return result;
}

// Bytes of a read in the format in force; bytes of the other form are read too, so that changing the
// format setting never makes the saved game look damaged.
SaveSerializer::Reading Deserialize(const std::vector<std::uint8_t>& bytes, Platform::SaveFormat format) {
    try {
        return SaveSerializer::DeserializeReadableEntries(bytes, format);
    } catch (const std::runtime_error&) {
        const Platform::SaveFormat other =
            format == Platform::SaveFormat::JSON ? Platform::SaveFormat::Binary : Platform::SaveFormat::JSON;
        try {
            return SaveSerializer::DeserializeReadableEntries(bytes, other);
        } catch (const std::runtime_error&) {
        }
        // The inner handler has ended by here, so this throws the first error again, the one about
        // the format in force.
        throw;
    }
}
}  // namespace

// One read of the save file or of the backup.
struct SaveSystem::Candidate {
    SaveData data;
    int writeNumber = 0;
};

std::string SaveSystem::SavePath() { return DataDirectory::Get(); }
std::string SaveSystem::SaveFullPath() { return FileSystem::Join(SavePath(), SaveFileNameWithExtention()); }
std::string SaveSystem::SavePrefsBackupKey() { return DataDirectory::ProductName() + "_BACKUP"; }

std::string SaveSystem::GetDirectWriteablePath(const std::string& key) {
    // Checked before the path is joined. An empty key passes and stands for the folder itself,
    // while "avatar" gives "avatar.dat" inside it.
    if (const auto problem = DirectKeyProblem(key)) throw std::invalid_argument(*problem);
    const std::string directory = FileSystem::Join(SavePath(), DIRECT_PATH);
    return key.empty() ? directory : FileSystem::Join(directory, key + ".dat");
}

std::optional<std::string> SaveSystem::DirectKeyProblem(const std::string& key) {
    // Separators and ".." could lead out of the folder. The match is on any part of the key, so
    // "a..b" is refused too, while "a.b" passes.
    for (const char* forbidden : {"/", "\\", ".."}) {
        if (key.find(forbidden) != std::string::npos)
            return "Key '" + TextExcerpt(key) + "' cannot name a file in " + DIRECT_PATH + ": it holds '" + forbidden +
                   "'";
    }
    // Path functions that take C strings stop at a NUL, so the file's name would be cut short
    // there.
    if (key.find('\0') != std::string::npos)
        return "Key '" + TextExcerpt(key) + "' cannot name a file in " + DIRECT_PATH + ": it holds a NUL";
    return std::nullopt;
}

bool SaveSystem::HasSave() {
    try {
        return FileSystem::FileExists(SaveFullPath());
    } catch (const std::exception&) {
        return false;  // no usable data directory, so no save file
    }
}

bool SaveSystem::HasBackup() { return PreferenceStore::Shared().HasKey(SavePrefsBackupKey()); }

// Leaves the backup and the values in memory alone: until DeleteBackup is called as well, a later
// Read can bring the values back from the preference store.
void SaveSystem::DeleteSave() {
    if (!HasSave()) return;
    try {
        // The folder goes before the save file because HasSave looks at the file alone: if
        // deleting the folder fails, the file is still there and another call can try again.
        const std::string directory = GetDirectWriteablePath("");
        if (FileSystem::DirectoryExists(directory)) FileSystem::DeleteDirectory(directory);
        FileSystem::DeleteFile(SaveFullPath());
    } catch (const std::exception& e) {
        Log::Warning("Deleting error: " + SaveFullPath() + " - " + e.what());
    }
    // Looks again instead of assuming success, since the handler above lets a failed deletion
    // reach this line.
    if (!HasSave()) Log::Warning("Save deleted successfully: " + SaveFullPath());
}

void SaveSystem::DeleteBackup() {
    if (!HasBackup()) return;
    PreferenceStore::Shared().DeleteKey(SavePrefsBackupKey());
    PreferenceStore::Shared().Flush();
    if (!HasBackup()) Log::Warning("Backup deleted successfully: " + SavePrefsBackupKey());
}

void SaveSystem::SetSaveFormatSource(std::function<Platform::SaveFormat()> source) {
    FormatSource() = std::move(source);
}

// The source is asked at each use, so the format may change while the game runs; Deserialize tries
// both forms for that reason.
Platform::SaveFormat SaveSystem::DataFormat() { return FormatSource() ? FormatSource()() : Platform::SaveFormat::JSON; }

std::vector<Platform::Ref<ISavable>>& SaveSystem::savables() { return Shared().savables; }

// Keeps each savable in the list once, compared by address, so that SaveAll and LoadAll do not
// handle it twice.
void SaveSystem::Remember(ISavable* savable) {
    auto& list = savables();
    std::erase_if(list, [](const Platform::Ref<ISavable>& r) { return !r; });
    for (const auto& r : list)
        if (r.Get() == savable) return;
    list.emplace_back(savable);
}

void SaveSystem::ReportUnreadable(const std::string& key, const std::string& problem) const {
    // insert reports whether the key is new, so a key is logged once until Save stores it again or
    // Read clears the set.
    if (!reportedUnreadable.insert(key).second) return;
    Log::Error("Loading error: " + key + ": " + problem + "; the default is used");
}

void SaveSystem::PrepareStorage() {
    if (storagePrepared) return;
    // Set before the work, so an unusable directory is reported once and not tried again by this
    // object.
    storagePrepared = true;
    if (const auto problem = Platform::DataDirectory::Problem()) {
        // From here on the save file and the direct files are neither read nor written, while the
        // backup still takes each write.
        diskUsable = false;
        Log::Error("The data directory cannot be used, so this session's progress is kept in memory only: " + *problem);
        return;
    }
    // Left by a process that died during a write; whole files are never among them.
    const int removed =
        FileSystem::RemoveStaleTemporaries(SavePath()) + FileSystem::RemoveStaleTemporaries(GetDirectWriteablePath(""));
    if (removed > 0) Log::Info("Removed " + std::to_string(removed) + " unfinished temporary save files");
}

bool SaveSystem::DirectPathUsable() {
    // A link in its place would make reads, writes and the clean-up reach outside the data directory.
    const std::string directory = GetDirectWriteablePath("");
    return FileSystem::DirectoryExists(directory) && !FileSystem::IsLink(directory);
}

// Returns nothing when there is no file or it cannot be read for now, an empty candidate when its
// content is beyond use, and a partly filled one when some entries were skipped.
std::optional<SaveSystem::Candidate> SaveSystem::ReadSaveFile() {
    if (!diskUsable || !HasSave()) return std::nullopt;
    const std::string path = SaveFullPath();
    std::vector<std::uint8_t> bytes;
    bool damaged = false;
    std::error_code sizeUnknown;
    // This overload reports failure through the error code instead of throwing. With the size
    // unknown, the read below still applies the same limit.
    const std::uintmax_t size = std::filesystem::file_size(path, sizeUnknown);
    if (!sizeUnknown && size > MAX_SAVE_FILE_BYTES) {
        Log::Warning("Reading error: the save file '" + path + "' is " + std::to_string(size) + " bytes, larger than " +
                     std::to_string(MAX_SAVE_FILE_BYTES) + " bytes: no save is that large");
        // Too large counts as damaged without loading a byte: the file is put aside and the
        // candidate stays empty.
        damaged = true;
    } else {
        try {
            bytes = FileSystem::ReadAllBytes(path, MAX_SAVE_FILE_BYTES, Platform::InputFile::Accept::RegularFileNoLink);
        } catch (const std::exception& e) {
            // Not known to be damaged (it may be unreadable for now): left where it is.
            Log::Warning(std::string("Reading error: ") + e.what());
            return std::nullopt;
        }
    }
    Candidate candidate;
    if (!damaged) {
        try {
            SaveSerializer::Reading reading = Deserialize(bytes, DataFormat());
            LogSkippedEntries(reading.skippedEntries);
            // One skipped entry is enough to keep a copy of the file aside, though the entries
            // that could be read are still used.
            damaged = !reading.skippedEntries.empty();
            candidate.data = std::move(reading.dictionary);
            candidate.writeNumber = TakeWriteNumber(candidate.data);
        } catch (const std::exception& e) {
            Log::Warning(std::string("Reading error: ") + e.what());
            damaged = true;
        }
    }
    if (damaged) {
        // The next write replaces the file: what it held is kept for a person to look at.
        try {
            Log::Warning("The damaged save file was kept as '" + FileSystem::KeepAside(path, ".corrupt") + "'");
        } catch (const std::exception& e) {
            Log::Warning(std::string("The damaged save file could not be kept aside: ") + e.what());
        }
    }
    return candidate;
}

std::optional<SaveSystem::Candidate> SaveSystem::ReadBackup() {
    if (!HasBackup()) return std::nullopt;
    try {
        const std::string text = PreferenceStore::Shared().GetString(SavePrefsBackupKey(), "");
        // Four Base64 characters carry three bytes, so 4,000,000 characters stand for 3,000,000
        // bytes. Testing the estimate first avoids decoding an oversized text, and dividing before
        // multiplying cannot overflow.
        if (text.size() / 4 * 3 > MAX_SAVE_FILE_BYTES)
            throw std::runtime_error("the backup " + SavePrefsBackupKey() + " is larger than " +
                                     std::to_string(MAX_SAVE_FILE_BYTES) + " bytes");
        SaveSerializer::Reading reading = Deserialize(Base64::Decode(text), DataFormat());
        LogSkippedEntries(reading.skippedEntries);
        Candidate candidate{std::move(reading.dictionary), 0};
        candidate.writeNumber = TakeWriteNumber(candidate.data);
        return candidate;
    } catch (const std::exception& e) {
        // A broken backup is no worse than none.
        Log::Warning(std::string("Reading error: ") + TextExcerpt(e.what(), 200));
        return std::nullopt;
    }
}

void SaveSystem::Read() {
    PrepareStorage();
    // Values saved to memory but not yet written are dropped here, so a caller that needs them has
    // to call Write first.
    saveData = SaveData{};
    reportedUnreadable.clear();
    std::optional<Candidate> file = ReadSaveFile();
    std::optional<Candidate> backup = ReadBackup();
    // An empty candidate must not compete: a damaged file has number 0 and would win the tie
    // against a backup from before write numbers.
    if (file && file->data.empty()) file.reset();
    if (backup && backup->data.empty()) backup.reset();
    // A failed write leaves the older file whole while the backup took the newer bytes: the newer one wins,
    // the file on a tie.
    if (backup && (!file || backup->writeNumber > file->writeNumber)) {
        // Here the backup is newer (42 against the file's 41, say) or the file is missing; with 42
        // in both, the file is used. Taking the maximum keeps the counter from going back, so the
        // next Write outnumbers the copy just read.
        writeNumber = std::max(writeNumber, backup->writeNumber);
        saveData = std::move(backup->data);
        // Without a usable disk the backup in memory is where the session keeps its values: no news then.
        if (diskUsable)
            Log::Warning("Save data is being read from the preference-store backup: " + SavePrefsBackupKey());
    } else if (file) {
        writeNumber = std::max(writeNumber, file->writeNumber);
        saveData = std::move(file->data);
    }
    if (saveData.empty()) {
        // Makes Load return at once, so that savables keep the values they were made with.
        isFirstRun = true;
        saveData = SaveData{};
        Log::Info("First run...");
    }
}

void SaveSystem::Write() {
    PrepareStorage();
    // The number goes into a copy, so the game never sees that key in its own dictionary.
    SaveData numbered = saveData;
    // Stops at the largest int, where one more step would overflow; further writes then tie, and
    // Read prefers the file.
    if (writeNumber < INT_MAX) ++writeNumber;
    numbered[WRITE_NUMBER_KEY] = writeNumber;
    // Outside the try: a failure to serialize goes to the caller before either stored copy is
    // touched.
    const std::vector<std::uint8_t> bytes = SaveSerializer::Serialize(numbered, DataFormat());
    wroteToDisk = false;
    if (diskUsable) {
        try {
            // The save file goes first, so a problem with the direct files below does not keep the
            // dictionary from being stored.
            FileSystem::WriteAllBytes(SaveFullPath(), bytes);
            const std::string directory = GetDirectWriteablePath("");
            if (!FileSystem::Exists(directory)) FileSystem::CreateDirectory(directory);
            if (!directWritableSaveData.empty() && !DirectPathUsable())
                throw std::runtime_error("'" + directory +
                                         "' is not a folder of the data directory (a link or a file), so the values "
                                         "kept in files of their own are not written");
            for (const auto& [key, value] : directWritableSaveData)
                FileSystem::WriteAllBytes(GetDirectWriteablePath(key), value->GetByteArray());
            // Reached when the save file and each direct file were written; a failure at any point
            // leaves it false.
            wroteToDisk = true;
        } catch (const std::exception& e) {
            Log::Warning(std::string("Writing error: ") + e.what());
        }
    }
    // Runs after a failed disk write too, with the same bytes and number, which is how the backup
    // can become the newer copy. Direct-writable values are not in it.
    PreferenceStore::Shared().SetString(SavePrefsBackupKey(), Base64::Encode(bytes));
}

void SaveSystem::SetDirectWritable(const std::string& key, std::shared_ptr<IDirectWritable> value) {
    if (key.empty()) {
        Log::Warning("Key is null or empty");
        return;
    }
    if (!value) {
        Log::Warning("Value is null");
        return;
    }
    if (const auto problem = DirectKeyProblem(key)) {
        Log::Error(*problem);
        return;
    }
    // Replaces an earlier value under the key. The object is kept, not its bytes: Write asks it
    // for them each time.
    directWritableSaveData[key] = std::move(value);
}

// Returns nothing for a refused key, an unusable disk or folder, and a missing, unreadable or
// empty file, so callers need not tell these apart.
std::optional<std::vector<std::uint8_t>> SaveSystem::ReadDirectWritableFile(const std::string& key) const {
    if (const auto problem = DirectKeyProblem(key)) {
        Log::Error(*problem);
        return std::nullopt;
    }
    if (!diskUsable) return std::nullopt;
    const std::string path = GetDirectWriteablePath(key);
    if (!DirectPathUsable() || !FileSystem::FileExists(path)) return std::nullopt;
    try {
        std::vector<std::uint8_t> bytes =
            FileSystem::ReadAllBytes(path, MAX_SAVE_FILE_BYTES, Platform::InputFile::Accept::RegularFileNoLink);
        // An empty file means no value: an ImageSaveable without an image gives no bytes, and
        // Write stores just that.
        if (bytes.empty()) return std::nullopt;
        return bytes;
    } catch (const std::exception& e) {
        Log::Warning(std::string("Reading error: ") + e.what());
        return std::nullopt;
    }
}

// Changes memory alone; the values reach storage at the next Write.
void SaveSystem::Save(ISavable* source, const std::string& typeName) {
    if (source == nullptr) {
        Log::Warning("Saving error: " + Upper(typeName) + " is null.");
        return;
    }
    Remember(source);
    // Called before the fields are listed, so that the object can bring them up to date first.
    source->PreSave();
    SavedFieldList fields;
    source->DescribeSavedFields(fields);
    for (const SavedField& field : fields.Fields()) {
        // A field with getDirect goes to the map of values with their own files and never enters
        // the dictionary.
        if (field.getDirect) {
            SetDirectWritable(field.key, field.getDirect());
        } else if (!field.key.empty()) {
            saveData[field.key] = field.get();
            reportedUnreadable.erase(field.key);
        } else {
            Log::Warning("Key is null or empty");
        }
    }
}

void SaveSystem::SaveDefaults(ISavable* source, const std::string& typeName) {
    if (source == nullptr) {
        Log::Warning("Saving defaults error: " + Upper(typeName) + " is null.");
        return;
    }
    Remember(source);
    // Stored values have to be in memory before the loop, or a default would take the place of one
    // that was merely not read yet.
    if (saveData.empty()) Read();
    SavedFieldList fields;
    source->DescribeSavedFields(fields);
    for (const SavedField& field : fields.Fields()) {
        // Fills gaps only: a key that already has a value keeps it.
        if (saveData.find(field.key) != saveData.end()) continue;
        if (field.getDirect) {
            // A direct-writable value already held or on disk is the saved one: a default here would hide
            // it from TryGetDirectWritable and overwrite its file at the next write.
            if (directWritableSaveData.count(field.key) != 0 || DirectKeyProblem(field.key) ||
                ReadDirectWritableFile(field.key))
                continue;
            SetDirectWritable(field.key, field.getDirect());
        } else if (!field.key.empty()) {
            saveData[field.key] = field.get();
        }
    }
}

void SaveSystem::Load(ISavable* target, const std::string& typeName) {
    if (target == nullptr) {
        Log::Warning(Log::Format("Loading error: {0} is null.", typeName));
        return;
    }
    Remember(target);
    // Returns before PostLoad too, so a savable cannot count on that call in a first run.
    if (isFirstRun) return;
    if (saveData.empty()) {
        // The cast gives the address of this object's ISavable part, so the comparison holds when
        // the save system loads its own values, and no warning is logged then.
        if (target != static_cast<ISavable*>(this))
            Log::Warning("Loading error: Save data is null, trying to read from disk.");
        Read();
    }
    if (saveData.empty()) {
        Log::Warning("Loading error: Save data is empty, nothing to load.");
        return;
    }
    SavedFieldList fields;
    target->DescribeSavedFields(fields);
    for (const SavedField& field : fields.Fields()) {
        if (field.getDirect) continue;  // direct-writable values come back only through TryGetDirectWritable
        auto it = saveData.find(field.key);
        // A key missing from the save, such as a field added later, leaves the field as it is.
        if (it == saveData.end()) continue;
        try {
            field.set(it->second);
        } catch (const std::exception& e) {
            // One mistyped entry must not stop the rest of the object from loading: it keeps its default.
            ReportUnreadable(field.key, e.what());
        }
    }
    // Runs even when entries were missing or unreadable, so it has to cope with fields still at
    // their defaults.
    target->PostLoad();
}

void SaveSystem::LoadAll() {
    // A copy, because a savable's Load can reach Remember, which erases from and appends to the
    // list and would invalidate this loop's iterators. SaveAll copies it for the same reason.
    const auto list = savables();
    for (const auto& savable : list)
        if (ISavable* s = savable.Get()) s->Load();
}

void SaveSystem::SaveAll() {
    const auto list = savables();
    for (const auto& savable : list)
        if (ISavable* s = savable.Get()) s->Save();
}

void SaveSystem::Initialize() {
    BaseSystem<SaveSystem>::Initialize();
    StartHibritSave();
}

void SaveSystem::StartHibritSave() {
    if (!hibritSave) return;
    // Also called on each resume, so the running routine is stopped first; otherwise several would
    // save side by side.
    if (hibritSaveRoutine) StopRoutine(hibritSaveRoutine);
    hibritSaveRoutine = StartRoutine(HibritSaveRoutine());
}

Platform::Routine SaveSystem::HibritSaveRoutine() {
    while (true) {
        // Waits before saving, so the first periodic save comes one full interval after the start.
        co_await Platform::Wait::Seconds(HIBRIT_SAVE_DURATION);
        SaveToDisk();
    }
}

void SaveSystem::SaveToDisk() {
    // A failed save must not end the periodic routine or the pause handler: the next one tries again.
    try {
        // Collects the current values before Write stores them. If a savable throws, Write is
        // skipped and the stored copies stay as they were, while the flush and the notice below
        // still happen.
        SaveAll();
        Write();
    } catch (const std::exception& e) {
        Log::Error("Saving to disk failed, nothing was written: " + TextExcerpt(e.what(), 200));
    }
    PreferenceStore::Shared().Flush();
    DataDirectory::NotifySaved();
}

void SaveSystem::OnApplicationPause(bool paused) {
    if (paused) {
        SaveToDisk();
        return;
    }
    // The first call that is not a pause is passed over, so it does not read the save again; later
    // ones count as a resume.
    if (isSessionFirstRead) {
        isSessionFirstRead = false;
        return;
    }
    // Read has to come before LoadAll, which hands out what the dictionary holds. Restarting the
    // routine afterwards begins a new full interval.
    Read();
    LoadAll();
    StartHibritSave();
}

void SaveSystem::InstallAsSaveStore() {
    // The save system keeps its own values itself: asking the registry for it during its own teardown, when
    // it is no longer registered, would create a second one.
    SaveStoreLocator::Install([](ISavable& asking) -> ISaveStore* {
        if (auto* itself = dynamic_cast<SaveSystem*>(&asking)) return itself;
        return Orca::GetSystem<SaveSystem>();
    });
}

}  // namespace OrcaWorks::Systems
