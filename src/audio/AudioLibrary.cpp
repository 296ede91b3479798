/*
 * Keeps one audio library in the running engine's state and answers lookups by type or by name.
 * Start-up code stores the library through SetShipped, and later callers read that same object
 * through Shipped. The type lookups turn a name into an enum value through two fixed tables, while
 * the FindSound overloads scan the list of the library they are called on.
 */
#include "audio/AudioLibrary.h"

#include <map>

#include "platform/engine/Engine.h"

namespace OrcaWorks::Systems {

namespace {
AudioLibrary& ShippedLibrary() { return Platform::Engine::Current().State<AudioLibrary>(); }

template <typename TypeEnum>
std::optional<TypeEnum> TypeNamed(const std::string& name, const std::map<std::string, TypeEnum>& names) {
    const auto it = names.find(name);
    return it != names.end() ? std::optional<TypeEnum>(it->second) : std::nullopt;
}

// "None" is a known name here, so it yields a value holding SoundType::None, which differs from
// the empty result for an unknown name.
const std::map<std::string, SoundType> SOUND_TYPES = {{"None", SoundType::None},
                                                      {"ButtonClick", SoundType::ButtonClick},
                                                      {"ToggleButtonEnabled", SoundType::ToggleButtonEnabled},
                                                      {"ToggleButtonDisabled", SoundType::ToggleButtonDisabled},
                                                      {"CurrencyUpdate", SoundType::CurrencyUpdate}};
const std::map<std::string, MusicType> MUSIC_TYPES = {{"None", MusicType::None}, {"Music1", MusicType::Music1}};
}  // namespace

// Copies the lists, but their shared pointers still point at the same Sound and Music objects as
// the caller's.
void AudioLibrary::SetShipped(const AudioLibrary& library) { ShippedLibrary() = library; }

const AudioLibrary& AudioLibrary::Shipped() { return ShippedLibrary(); }

std::shared_ptr<Sound> AudioLibrary::FindSound(SoundType type) const {
    // Null entries are skipped, and with duplicates the earliest in the list wins.
    for (const auto& sound : sounds)
        if (sound && sound->TypeEnum() == type) return sound;
    return nullptr;
}

std::optional<SoundType> AudioLibrary::SoundTypeNamed(const std::string& name) { return TypeNamed(name, SOUND_TYPES); }

std::optional<MusicType> AudioLibrary::MusicTypeNamed(const std::string& name) { return TypeNamed(name, MUSIC_TYPES); }

std::shared_ptr<Sound> AudioLibrary::FindSound(const std::string& name) const {
    for (const auto& sound : sounds)
        if (sound && sound->Name() == name) return sound;
    return nullptr;
}

}  // namespace OrcaWorks::Systems
