#include "persistence/SaveSystem.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "framework/Orca.h"
#include "platform/async/Wait.h"
#include "platform/storage/Base64.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveSerializer.h"

namespace OrcaWorks::Systems {

using Platform::Base64;
using Platform::DataDirectory;
using Platform::FileSystem;
using Platform::Log;
using Platform::PreferenceStore;
using Platform::SaveSerializer;

namespace {
constexpr const char* DIRECT_PATH = "DirectPath";

std::function<Platform::SaveFormat()>& FormatSource() {
    static std::function<Platform::SaveFormat()> source;
    return source;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}
}  // namespace

std::string SaveSystem::SavePath() { return DataDirectory::Get(); }
std::string SaveSystem::SaveFullPath() { return FileSystem::Join(SavePath(), SaveFileNameWithExtention()); }
std::string SaveSystem::SavePrefsBackupKey() { return DataDirectory::ProductName() + "_BACKUP"; }

std::string SaveSystem::GetDirectWriteablePath(const std::string& key) {
    const std::string directory = FileSystem::Join(SavePath(), DIRECT_PATH);
    return key.empty() ? directory : FileSystem::Join(directory, key + ".dat");
}

bool SaveSystem::HasSave() { return FileSystem::FileExists(SaveFullPath()); }
bool SaveSystem::HasBackup() { return PreferenceStore::Shared().HasKey(SavePrefsBackupKey()); }

void SaveSystem::DeleteSave() {
    if (!HasSave()) return;
    try {
        const std::string directory = GetDirectWriteablePath("");
        if (FileSystem::DirectoryExists(directory)) FileSystem::DeleteDirectory(directory);
        FileSystem::DeleteFile(SaveFullPath());
    } catch (const std::exception& e) {
        Log::Warning("Deleting error: " + SaveFullPath() + " - " + e.what());
    }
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

Platform::SaveFormat SaveSystem::DataFormat() {
    return FormatSource() ? FormatSource()() : Platform::SaveFormat::JSON;
}

std::vector<Platform::Ref<ISavable>>& SaveSystem::savables() {
    static std::vector<Platform::Ref<ISavable>> list;
    return list;
}

void SaveSystem::ResetClassState() {
    savables().clear();
    FormatSource() = nullptr;
}

void SaveSystem::Remember(ISavable* savable) {
    auto& list = savables();
    std::erase_if(list, [](const Platform::Ref<ISavable>& r) { return !r; });
    for (const auto& r : list)
        if (r.Get() == savable) return;
    list.emplace_back(savable);
}

void SaveSystem::Read() {
    saveData = SaveData{};
    if (HasSave()) {
        try {
            saveData = SaveSerializer::Deserialize(FileSystem::ReadAllBytes(SaveFullPath()), DataFormat());
        } catch (const std::exception& e) {
            Log::Warning(std::string("Reading error: ") + e.what());
            saveData = SaveData{};
        }
    }
    if (saveData.empty() && HasBackup()) {
        try {
            const std::string text = PreferenceStore::Shared().GetString(SavePrefsBackupKey(), "");
            saveData = SaveSerializer::Deserialize(Base64::Decode(text), DataFormat());
            Log::Warning("Save data is being read from the preference-store backup: " + SavePrefsBackupKey());
        } catch (const std::exception& e) {
            // A broken backup is no worse than none: the run starts from defaults.
            Log::Warning(std::string("Reading error: ") + e.what());
            saveData = SaveData{};
        }
    }
    if (saveData.empty()) {
        isFirstRun = true;
        saveData = SaveData{};
        Log::Info("First run...");
    }
}

void SaveSystem::Write() {
    const std::vector<std::uint8_t> bytes = SaveSerializer::Serialize(saveData, DataFormat());
    try {
        FileSystem::WriteAllBytes(SaveFullPath(), bytes);
        const std::string directory = GetDirectWriteablePath("");
        if (!FileSystem::DirectoryExists(directory)) FileSystem::CreateDirectory(directory);
        for (const auto& [key, value] : directWritableSaveData)
            FileSystem::WriteAllBytes(GetDirectWriteablePath(key), value->GetByteArray());
    } catch (const std::exception& e) {
        Log::Warning(std::string("Writing error: ") + e.what());
    }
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
    directWritableSaveData[key] = std::move(value);
}

std::optional<std::vector<std::uint8_t>> SaveSystem::ReadDirectWritableFile(const std::string& key) const {
    const std::string path = GetDirectWriteablePath(key);
    if (!FileSystem::DirectoryExists(GetDirectWriteablePath("")) || !FileSystem::FileExists(path)) return std::nullopt;
    try {
        std::vector<std::uint8_t> bytes = FileSystem::ReadAllBytes(path);
        if (bytes.empty()) return std::nullopt;
        return bytes;
    } catch (const std::exception& e) {
        Log::Warning(std::string("Reading error: ") + e.what());
        return std::nullopt;
    }
}

void SaveSystem::Save(ISavable* source, const std::string& typeName) {
    if (source == nullptr) {
        Log::Warning("Saving error: " + Upper(typeName) + " is null.");
        return;
    }
    Remember(source);
    source->PreSave();
    SavedFieldList fields;
    source->DescribeSavedFields(fields);
    for (const SavedField& field : fields.Fields()) {
        if (field.getDirect) {
            SetDirectWritable(field.key, field.getDirect());
        } else if (!field.key.empty()) {
            saveData[field.key] = field.get();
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
    if (saveData.empty()) Read();
    SavedFieldList fields;
    source->DescribeSavedFields(fields);
    for (const SavedField& field : fields.Fields()) {
        if (saveData.find(field.key) != saveData.end()) continue;
        if (field.getDirect) {
            // A direct-writable value already held or on disk is the saved one: a default here would hide
            // it from TryGetDirectWritable and overwrite its file at the next write.
            if (directWritableSaveData.count(field.key) != 0 || ReadDirectWritableFile(field.key)) continue;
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
    if (isFirstRun) return;
    if (saveData.empty()) {
        if (target != static_cast<ISavable*>(this)) Log::Warning("Loading error: Save data is null, trying to read from disk.");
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
        if (it == saveData.end()) continue;
        try {
            field.set(it->second);
        } catch (const std::exception& e) {
            // One mistyped entry must not stop the rest of the object from loading: it keeps its default.
            Log::Error("Loading error: " + field.key + ": " + e.what());
        }
    }
    target->PostLoad();
}

void SaveSystem::LoadAll() {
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
    if (hibritSaveRoutine) StopRoutine(hibritSaveRoutine);
    hibritSaveRoutine = StartRoutine(HibritSaveRoutine());
}

Platform::Routine SaveSystem::HibritSaveRoutine() {
    while (true) {
        co_await Platform::Wait::Seconds(HIBRIT_SAVE_DURATION);
        SaveToDisk();
    }
}

void SaveSystem::SaveToDisk() {
    SaveAll();
    Write();
    PreferenceStore::Shared().Flush();
}

void SaveSystem::OnApplicationPause(bool paused) {
    if (paused) {
        SaveToDisk();
        return;
    }
    if (isSessionFirstRead) {
        isSessionFirstRead = false;
        return;
    }
    Read();
    LoadAll();
    StartHibritSave();
}

void SaveSystemAccess::SaveDefaults(ISavable& source, const std::string& typeName) {
    if (SaveSystem* system = Orca::GetSystem<SaveSystem>()) system->SaveDefaults(&source, typeName);
}

void SaveSystemAccess::Load(ISavable& target, const std::string& typeName) {
    if (SaveSystem* system = Orca::GetSystem<SaveSystem>()) system->Load(&target, typeName);
}

void SaveSystemAccess::Save(ISavable& source, const std::string& typeName) {
    if (SaveSystem* system = Orca::GetSystem<SaveSystem>()) system->Save(&source, typeName);
}

}  // namespace OrcaWorks::Systems
