// Plays the interface's sound effects through one shared source and the effects of scene objects through
// their own, and keeps the player's sound switch.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/IAudioSystem.h"
#include "audio/IListenable.h"
#include "audio/ISoundable.h"
#include "audio/Sound.h"
#include "audio/StaticAudioSource.h"
#include "framework/BaseSystem.h"

namespace OrcaWorks::Systems {

class SoundSystem : public BaseSystem<SoundSystem>, public IListenable, public IAudioSystem {
public:
    SoundSystem();

    // Configuration: the effects the interface plays by name or type.
    void SetUiSounds(std::vector<std::shared_ptr<Sound>> sounds) { uiSounds = std::move(sounds); }
    const std::vector<std::shared_ptr<Sound>>& UiSounds() const { return uiSounds; }

    const std::shared_ptr<Platform::AudioMixerGroup>& MixerGroup() const override { return soundMixerGroup; }
    // The shared effect source; null before Initialize.
    Platform::AudioSource* Source() const override;
    bool IsSoundEnabled() const { return isSoundEnabled; }

    // Base set-up, then the shared source on the effects group.
    void Initialize() override;

    // With sound on, a soundable whose idle source already holds the sound's clip starts that source (its
    // own settings); otherwise the clip plays once on it at the sound's volume.
    void Play(ISoundable* soundable, const Sound& sound);
    // Plays `soundData`, or the sound found by `name` (or, for a blank name, by `soundType`), once on the
    // shared source; nothing with sound off or nothing found.
    void PlayUI(const ISoundData* soundData, const std::string& name, SoundType soundType);
    // PlayUI of the sound of that name on the game's sound system.
    static void PlayUIByName(const std::string& name);
    // Flips the switch and sends SoundStatusChangedEvent; what plays already goes on. Returns the new value.
    bool ChangeSoundStatus();

protected:
    void DescribeSavedFields(SavedFieldList& fields) override;

private:
    // Blank name: the first sound of `type`; otherwise the first sound of exactly that name.
    const Sound* GetSoundData(const std::string& name, SoundType type) const;

    std::shared_ptr<Platform::AudioMixerGroup> soundMixerGroup;
    std::vector<std::shared_ptr<Sound>> uiSounds;
    std::unique_ptr<StaticAudioSource<Sound>> uiStaticAudioSource;
    bool isSoundEnabled = true;
};

}  // namespace OrcaWorks::Systems
