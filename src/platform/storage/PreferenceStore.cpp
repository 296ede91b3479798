/*
 * Keeps text preferences in a map in memory, backed by one JSON file. The constructor loads the
 * file, the setters and DeleteKey change the map alone, and Flush writes the whole map back.
 * Failures to load or save are logged instead of thrown: a file that cannot be used is moved aside
 * and the store starts empty. Shared hands out one store held in the current engine's state.
 */
#include "platform/storage/PreferenceStore.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/InputFile.h"
#include "platform/storage/JsonDocument.h"
#include "platform/storage/TextExcerpt.h"

namespace OrcaWorks::Platform {

namespace {
struct SharedStore {
    std::unique_ptr<PreferenceStore> store;  // bound on first use
};

// Returns the slot itself, not the store, so that Shared can fill it while it is still null.
std::unique_ptr<PreferenceStore>& SharedInstance() { return Engine::Current().State<SharedStore>().store; }
}  // namespace

PreferenceStore::PreferenceStore(std::string path_) : path(std::move(path_)) { Load(); }

PreferenceStore& PreferenceStore::Shared() {
    auto& instance = SharedInstance();
    if (instance) return *instance;
    std::string file;
    try {
        file = FileSystem::Join(DataDirectory::Get(), "preferences.json");
    } catch (const std::exception&) {
        // Without a data directory the store lives in memory only; the save system reports the problem.
    }
    // With an empty `file`, Load returns at once and each Flush returns false without logging.
    instance = std::make_unique<PreferenceStore>(file);
    return *instance;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) { values[key] = value; }

// The default stands in for a missing key only; a stored empty text is returned as it is.
std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto value = values.find(key);
    return value == values.end() ? defaultValue : value->second;
}

bool PreferenceStore::HasKey(const std::string& key) const { return values.contains(key); }

void PreferenceStore::DeleteKey(const std::string& key) { values.erase(key); }

bool PreferenceStore::Flush() {
    if (path.empty()) return false;
    try {
        // Inside the try because dump throws for text that is not valid UTF-8; the file on disk is
        // then left untouched.
        const std::string text = nlohmann::json(values).dump(2);
        FileSystem::WriteAllBytes(path, {text.begin(), text.end()});
        return true;
    } catch (const std::exception& e) {
        Log::Warning(Log::Format("Preferences could not be saved to '{0}': {1}", path, e.what()));
        return false;
    }
}

void PreferenceStore::Load() {
    // Exists also counts a dangling link, so one goes on to be refused by the read and kept aside.
    // A missing file is a normal first start and logs nothing.
    if (path.empty() || !FileSystem::Exists(path)) return;
    try {
        // The store's own file: a link or a special file in its place is not read, but kept aside.
        const std::string text = InputFile::Read(path, InputFile::MAX_BYTES, InputFile::Accept::RegularFileNoLink);
        nlohmann::json document;
        // Parse reports mistakes by returning them; throwing here sends them down the same path as
        // read and type errors.
        if (const auto mistake = JsonDocument::Parse(text, document))
            throw std::runtime_error("byte " + std::to_string(mistake->offset) + ": " + mistake->what);
        // Every value must be a text; a file that holds anything else was not written by this store.
        values = document.get<std::map<std::string, std::string>>();
    } catch (const std::exception& e) {
        values.clear();
        KeepAside(e.what());
    }
}

// Called from the constructor by way of Load: a failed move is caught and logged too, so a damaged
// file does not stop the store from being created.
void PreferenceStore::KeepAside(const std::string& reason) {
    try {
        const std::string aside = FileSystem::KeepAside(path, ".corrupt");
        Log::Warning(Log::Format(
            "Preference file '{0}' cannot be loaded ({1}); starting with empty preferences, the file was kept as '{2}'",
            path, TextExcerpt(reason, 200), aside));
    } catch (const std::exception& e) {
        Log::Warning(Log::Format(
            "Preference file '{0}' cannot be loaded ({1}); starting with empty preferences, the file could not be "
            "kept aside: {2}",
            path, TextExcerpt(reason, 200), e.what()));
    }
}

}  // namespace OrcaWorks::Platform
