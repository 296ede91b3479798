#include "audio/AudioLibrary.h"

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/audio/WavFile.h"
#include "platform/log/Log.h"
#include "platform/storage/FileSystem.h"

namespace OrcaWorks::Systems {

namespace {
using nlohmann::json;
using Platform::Log;

AudioLibrary& ShippedLibrary() {
    static AudioLibrary library;
    return library;
}

template <typename TypeEnum>
std::optional<TypeEnum> TypeNamed(const std::string& name, const std::map<std::string, TypeEnum>& names) {
    const auto it = names.find(name);
    return it != names.end() ? std::optional<TypeEnum>(it->second) : std::nullopt;
}

const std::map<std::string, SoundType> SOUND_TYPES = {{"None", SoundType::None},
                                                      {"ButtonClick", SoundType::ButtonClick},
                                                      {"ToggleButtonEnabled", SoundType::ToggleButtonEnabled},
                                                      {"ToggleButtonDisabled", SoundType::ToggleButtonDisabled},
                                                      {"CurrencyUpdate", SoundType::CurrencyUpdate}};
const std::map<std::string, MusicType> MUSIC_TYPES = {{"None", MusicType::None}, {"Music1", MusicType::Music1}};

// The fields every entry has; nothing (with a warning) when one is malformed.
struct Entry {
    std::string type, name;
    std::shared_ptr<const Platform::AudioClip> clip;
    float volume = 0.75f, pitch = 1.0f;
    bool loop = true;
};

std::optional<Entry> ReadEntry(const json& item, const std::string& where, const std::string& directory) {
    if (!item.is_object() || !item.contains("type") || !item.contains("name") || !item.contains("file")) {
        Log::Warning(where + ": an entry needs \"type\", \"name\" and \"file\"; it is left out.");
        return std::nullopt;
    }
    Entry entry;
    try {
        entry.type = item.at("type").get<std::string>();
        entry.name = item.at("name").get<std::string>();
        entry.volume = item.value("volume", 0.75f);
        entry.pitch = item.value("pitch", 1.0f);
        entry.loop = item.value("loop", true);
        const std::string file = item.at("file").get<std::string>();
        if (file.find('/') != std::string::npos || file.find('\\') != std::string::npos || file.starts_with("."))
            throw std::invalid_argument("\"file\" must be a file name in the audio folder, not '" + file + "'");
        try {
            entry.clip = Platform::WavFile::Read(Platform::FileSystem::Join(directory, file));
        } catch (const Platform::WavFile::Error& e) {
            Log::Warning(std::string(e.what()) + "; '" + entry.name + "' plays nothing.");
        }
    } catch (const std::exception& e) {
        Log::Warning(where + ": " + e.what() + "; the entry is left out.");
        return std::nullopt;
    }
    if (entry.volume < 0.0f || entry.volume > 1.0f || entry.pitch < 0.1f || entry.pitch > 3.0f) {
        Log::Warning(where + " '" + entry.name + "': volume must be 0 to 1 and pitch 0.1 to 3; the entry is left out.");
        return std::nullopt;
    }
    return entry;
}
}  // namespace

AudioLibrary AudioLibrary::Load(const std::string& directory) {
    AudioLibrary library;
    const std::string path = Platform::FileSystem::Join(directory, FILE_NAME);
    json document;
    try {
        const auto bytes = Platform::FileSystem::ReadAllBytes(path);
        document = json::parse(bytes.begin(), bytes.end());
        if (!document.is_object()) throw std::invalid_argument("the file must hold one JSON object");
    } catch (const std::exception& e) {
        Log::Warning("Sound list '" + path + "' cannot be used (" + e.what() + "); the game goes on without sound.");
        ShippedLibrary() = library;
        return library;
    }
    const auto items = [&document, &path](const char* key) {
        const json list = document.value(key, json::array());
        if (!list.is_array()) Log::Warning(path + ": \"" + key + "\" must be a list; it is ignored.");
        return list.is_array() ? list : json::array();
    };
    for (const json& item : items("sounds")) {
        auto entry = ReadEntry(item, path + " sounds", directory);
        if (!entry) continue;
        const auto type = TypeNamed(entry->type, SOUND_TYPES);
        if (!type) {
            Log::Warning(path + ": unknown sound type '" + entry->type + "'; '" + entry->name + "' is left out.");
            continue;
        }
        library.sounds.push_back(std::make_shared<Sound>(*type, entry->name, entry->clip, entry->volume, entry->pitch));
    }
    for (const json& item : items("music")) {
        auto entry = ReadEntry(item, path + " music", directory);
        if (!entry) continue;
        const auto type = TypeNamed(entry->type, MUSIC_TYPES);
        if (!type) {
            Log::Warning(path + ": unknown music type '" + entry->type + "'; '" + entry->name + "' is left out.");
            continue;
        }
        library.music.push_back(
            std::make_shared<Music>(*type, entry->name, entry->clip, entry->volume, entry->pitch, entry->loop));
    }
    const json background = document.value("backgroundMusic", json(""));
    if (background.is_string()) library.backgroundMusic = background.get<std::string>();
    ShippedLibrary() = library;
    return library;
}

const AudioLibrary& AudioLibrary::Shipped() { return ShippedLibrary(); }

std::shared_ptr<Sound> AudioLibrary::FindSound(SoundType type) const {
    for (const auto& sound : sounds)
        if (sound && sound->TypeEnum() == type) return sound;
    return nullptr;
}

std::shared_ptr<Sound> AudioLibrary::FindSound(const std::string& name) const {
    for (const auto& sound : sounds)
        if (sound && sound->Name() == name) return sound;
    return nullptr;
}

}  // namespace OrcaWorks::Systems
