/*
 * Builds the remote values from two JSON files and writes them into the configuration system.
 * Apply works out the paths, Load merges the override over the shipped object and checks the
 * result, and ReadObject turns a missing or unusable file into an empty object, so the merge has
 * an object on both sides.
 */
#include "publishing/RemoteConfigurationSource.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/FileSystem.h"
#include "publishing/RemoteConfigurationSystem.h"

namespace OrcaWorks::Systems {

using nlohmann::json;
using Platform::FileSystem;
using Platform::Log;

// Found by nlohmann's get<T>() through the argument's namespace, so it must stay in the namespace
// of RemoteConfigurationValues. A missing key leaves the member's default.
void from_json(const json& j, RemoteConfigurationValues& values) {
    if (j.contains("RateUsLevel")) values.RateUsLevel = j.at("RateUsLevel").get<int>();
}

namespace {
// The object in `path`; an empty object when the file is absent (warned when `required`) or unusable.
json ReadObject(const std::string& path, bool required) {
    if (!FileSystem::FileExists(path)) {
        if (required) Log::Warning("Remote configuration '" + path + "' is missing; the defaults are used.");
        return json::object();
    }
    try {
        const auto bytes = FileSystem::ReadAllBytes(path);
        json document = json::parse(bytes.begin(), bytes.end());
        if (document.is_object()) return document;
        // Falls out of the try to the empty object at the end.
        Log::Warning("Remote configuration '" + path + "' must hold one JSON object; it is ignored.");
    } catch (const std::exception& e) {
        Log::Warning("Remote configuration '" + path + "' cannot be read (" + e.what() + "); it is ignored.");
    }
    return json::object();
}
}  // namespace

RemoteConfigurationValues RemoteConfigurationSource::Load(const std::string& shippedPath,
                                                          const std::string& overridePath) {
    json merged = ReadObject(shippedPath, true);
    // Merge patch semantics: shipped 5 with override 3 gives 3, while a null in the override
    // removes the key, which brings back the default of 2.
    merged.merge_patch(ReadObject(overridePath, false));
    const RemoteConfigurationValues defaults;
    RemoteConfigurationValues values = RemoteConfigurationSystem::TryGetJson(merged.dump(), defaults);
    // The type is tested on the JSON itself because get<int>() would quietly turn 2.7 into 2. An
    // absent key counts as readable and has the valid default, so the warning below has a value to
    // print.
    const bool readable = !merged.contains("RateUsLevel") || merged["RateUsLevel"].is_number_integer();
    if (!readable || values.RateUsLevel < 1) {
        Log::Warning("Remote configuration: \"RateUsLevel\" must be a whole number of at least 1, not " +
                     merged["RateUsLevel"].dump() + "; " + std::to_string(defaults.RateUsLevel) + " is used.");
        values.RateUsLevel = defaults.RateUsLevel;
    }
    return values;
}

void RemoteConfigurationSource::Apply(const std::string& contentDirectory, RemoteConfigurationSystem& system) {
    std::string overridePath;
    try {
        overridePath = FileSystem::Join(Platform::DataDirectory::Get(), OVERRIDE_FILE_NAME);
    } catch (const std::runtime_error& e) {
        // The override path stays empty and the shipped values are still loaded.
        Log::Warning(std::string("Remote configuration: no data directory (") + e.what() + "); no override is read.");
    }
    // Copies this one value; a new one needs a line here as well as in from_json.
    system.RateUsLevel = Load(FileSystem::Join(contentDirectory, SHIPPED_FILE_NAME), overridePath).RateUsLevel;
}

}  // namespace OrcaWorks::Systems
