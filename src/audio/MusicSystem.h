// Plays the background music through one source of its own and keeps the player's music switch.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/IAudioSystem.h"
#include "audio/Music.h"
#include "audio/StaticAudioSource.h"
#include "framework/BaseSystem.h"

namespace OrcaWorks::Systems {

class MusicSystem : public BaseSystem<MusicSystem>, public IAudioSystem {
public:
    MusicSystem();

    // Configuration: the tracks that can be played.
    void SetMusicList(std::vector<std::shared_ptr<Music>> tracks) { musicList = std::move(tracks); }
    const std::vector<std::shared_ptr<Music>>& MusicList() const { return musicList; }

    const std::shared_ptr<Platform::AudioMixerGroup>& MixerGroup() const override { return musicMixerGroup; }
    // The music source (it loops); null before Initialize.
    Platform::AudioSource* Source() const;
    bool IsMusicEnabled() const { return isMusicEnabled; }

    // Base set-up, then the music source on the music group.
    void Initialize() override;

    // With music on, starts the track found (by `name`, or by `musicType` for a blank name) unless that very
    // track is already playing.
    void Play(const std::string& name, MusicType musicType);
    void Pause();
    // Resumes the paused source when music is on and the track found is the one in the source.
    void UnPause(const std::string& name, MusicType musicType);
    void Stop();
    // Flips the switch, sends MusicStatusChangedEvent, then pauses (off) or tries UnPause with no name and
    // type None (on). Returns the new value.
    bool ChangeMusicStatus();

protected:
    void DescribeSavedFields(SavedFieldList& fields) override;

private:
    const Music* GetMusicData(const std::string& name, MusicType type) const;

    std::shared_ptr<Platform::AudioMixerGroup> musicMixerGroup;
    std::vector<std::shared_ptr<Music>> musicList;
    std::unique_ptr<StaticAudioSource<Music>> staticAudioSource;
    bool isMusicEnabled = true;
};

}  // namespace OrcaWorks::Systems
