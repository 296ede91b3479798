/*
 * Drives one looping source from a list of tracks, under a switch that is kept as a saved field.
 * Play and UnPause look a track up and obey the switch; Pause and Stop act on the source whatever
 * its value. The source exists only after Initialize, so each method that uses it checks for null
 * first.
 */
#include "audio/MusicSystem.h"

#include "audio/GameAudioMixer.h"
#include "audio/ListenableLookup.h"
#include "audio/MusicStatusChangedEvent.h"
#include "framework/EventManager.h"

namespace OrcaWorks::Systems {

MusicSystem::MusicSystem() : musicMixerGroup(GameAudioMixer::Shared().Music()) {}

Platform::AudioSource* MusicSystem::Source() const { return staticAudioSource ? staticAudioSource->Source() : nullptr; }

void MusicSystem::Initialize() {
    BaseSystem<MusicSystem>::Initialize();
    staticAudioSource = std::make_unique<StaticAudioSource<Music>>(musicMixerGroup);
    // Background music runs until it is paused or replaced.
    if (Platform::AudioSource* source = Source()) source->SetLoop(true);
}

void MusicSystem::DescribeSavedFields(SavedFieldList& fields) {
    fields.Add("Orca.Music.IsMusicEnabled", isMusicEnabled);
}

void MusicSystem::Play(const std::string& name, MusicType musicType) {
    const Music* track = GetMusicData(name, musicType);
    Platform::AudioSource* source = Source();
    if (track == nullptr || !isMusicEnabled || source == nullptr) return;
    // A repeated request for the playing track is ignored so that it does not restart. A paused
    // source counts as not playing, so the same request then starts the track from the beginning;
    // UnPause is the way to go on from where it stopped.
    if (track->Clip() != source->Clip() || !source->IsPlaying()) staticAudioSource->Play(*track, false);
}

void MusicSystem::Pause() {
    Platform::AudioSource* source = Source();
    if (source != nullptr && source->IsPlaying()) source->Pause();
}

void MusicSystem::UnPause(const std::string& name, MusicType musicType) {
    Platform::AudioSource* source = Source();
    if (source == nullptr || source->IsPlaying()) return;
    const Music* track = GetMusicData(name, musicType);
    // Resuming continues whatever clip the source holds, so a different track must not get this
    // far.
    if (track != nullptr && isMusicEnabled && track->Clip() == source->Clip()) source->UnPause();
}

void MusicSystem::Stop() {
    if (Platform::AudioSource* source = Source()) source->Stop();
}

bool MusicSystem::ChangeMusicStatus() {
    // Flipped before anything else because UnPause reads the flag and would refuse to resume on
    // the old value.
    isMusicEnabled = !isMusicEnabled;
    EventManager::Send(MusicStatusChangedEvent::Create(isMusicEnabled));
    if (isMusicEnabled) {
        UnPause("", MusicType::None);
    } else {
        Pause();
    }
    return isMusicEnabled;
}

const Music* MusicSystem::GetMusicData(const std::string& name, MusicType type) const {
    return FindListenable(musicList, name, type);
}

}  // namespace OrcaWorks::Systems
