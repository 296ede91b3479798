/*
 * Decides whether and how a sound effect is heard, with isSoundEnabled as the gate on both playing
 * paths. Effects of scene objects go through the source the object supplies, interface effects
 * through a shared source that exists only after Initialize. Switching sound off blocks later
 * requests but does not stop a source.
 */
#include "audio/SoundSystem.h"

#include "audio/GameAudioMixer.h"
#include "audio/ListenableLookup.h"
#include "audio/SoundStatusChangedEvent.h"
#include "framework/EventManager.h"
#include "framework/Orca.h"

namespace OrcaWorks::Systems {

SoundSystem::SoundSystem() : soundMixerGroup(GameAudioMixer::Shared().Sound()) {}

Platform::AudioSource* SoundSystem::Source() const {
    return uiStaticAudioSource ? uiStaticAudioSource->Source() : nullptr;
}

void SoundSystem::Initialize() {
    BaseSystem<SoundSystem>::Initialize();
    uiStaticAudioSource = std::make_unique<StaticAudioSource<Sound>>(soundMixerGroup);
}

void SoundSystem::DescribeSavedFields(SavedFieldList& fields) {
    fields.Add("Orca.Sound.IsSoundEnabled", isSoundEnabled);
}

void SoundSystem::Play(ISoundable* soundable, const Sound& sound) {
    if (soundable == nullptr || !isSoundEnabled) return;
    Platform::AudioSource* source = soundable->Source();
    if (source == nullptr) return;
    // A source already busy with this same clip falls through to the one-shot, so a quick repeat
    // layers over the first instead of restarting it.
    if (!source->IsPlaying() && source->Clip() == sound.Clip()) {
        source->Play();
        return;
    }
    source->PlayOneShot(sound.Clip(), sound.Volume());
}

void SoundSystem::PlayUI(const ISoundData* soundData, const std::string& name, SoundType soundType) {
    // Data passed in wins; name and type are looked up only when it is null.
    if (soundData == nullptr) soundData = GetSoundData(name, soundType);
    if (soundData == nullptr || !isSoundEnabled || !uiStaticAudioSource) return;
    uiStaticAudioSource->Play(*soundData, true);
}

void SoundSystem::PlayUIByName(const std::string& name) {
    if (SoundSystem* system = Orca::GetSystem<SoundSystem>()) system->PlayUI(nullptr, name, SoundType::None);
}

bool SoundSystem::ChangeSoundStatus() {
    isSoundEnabled = !isSoundEnabled;
    // Sent after the flip, so listeners receive the new value.
    EventManager::Send(SoundStatusChangedEvent::Create(isSoundEnabled));
    return isSoundEnabled;
}

const Sound* SoundSystem::GetSoundData(const std::string& name, SoundType type) const {
    return FindListenable(uiSounds, name, type);
}

}  // namespace OrcaWorks::Systems
