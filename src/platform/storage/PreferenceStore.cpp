#include "platform/storage/PreferenceStore.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/FileSystem.h"

namespace OrcaWorks::Platform {

namespace {

std::unique_ptr<PreferenceStore>& SharedInstance() {
    static std::unique_ptr<PreferenceStore> instance;
    return instance;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path_) : path(std::move(path_)) { Load(); }

PreferenceStore& PreferenceStore::Shared() {
    auto& instance = SharedInstance();
    if (!instance)
        instance = std::make_unique<PreferenceStore>(FileSystem::Join(DataDirectory::Get(), "preferences.json"));
    return *instance;
}

void PreferenceStore::ResetShared() { SharedInstance().reset(); }

void PreferenceStore::SetString(const std::string& key, const std::string& value) { values[key] = value; }

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto value = values.find(key);
    return value == values.end() ? defaultValue : value->second;
}

bool PreferenceStore::HasKey(const std::string& key) const { return values.contains(key); }

void PreferenceStore::DeleteKey(const std::string& key) { values.erase(key); }

bool PreferenceStore::Flush() {
    try {
        const std::string text = nlohmann::json(values).dump(2);
        FileSystem::WriteAllBytes(path, {text.begin(), text.end()});
        return true;
    } catch (const std::exception& e) {
        Log::Warning(Log::Format("Preferences could not be saved to '{0}': {1}", path, e.what()));
        return false;
    }
}

void PreferenceStore::Load() {
    if (!FileSystem::FileExists(path)) return;
    try {
        const auto bytes = FileSystem::ReadAllBytes(path);
        const auto document = nlohmann::json::parse(bytes.begin(), bytes.end());
        // Every value must be a text; a file that holds anything else was not written by this store.
        values = document.get<std::map<std::string, std::string>>();
    } catch (const std::exception& e) {
        values.clear();
        KeepAside(e.what());
    }
}

void PreferenceStore::KeepAside(const std::string& reason) {
    const std::string aside = path + ".corrupt";
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        Log::Warning(Log::Format(
            "Preference file '{0}' cannot be loaded ({1}); starting with empty preferences, the file was kept as '{2}'",
            path, reason, aside));
    } else {
        const std::string renameError = std::generic_category().message(errno);
        Log::Warning(Log::Format(
            "Preference file '{0}' cannot be loaded ({1}); starting with empty preferences, the file could not be "
            "kept as '{2}': {3}",
            path, reason, aside, renameError));
    }
}

}  // namespace OrcaWorks::Platform
