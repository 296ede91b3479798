/*
 * Readies an object's audio source when the component is created, then turns requests for a sound
 * by type or by name into calls on SoundSystem. Both Play overloads search the component's own
 * list and hand the result to PlayFound, which passes the component along with the sound.
 * SoundSystem fetches the source back through Source() and applies the player's sound switch, so
 * nothing here checks that switch.
 */
#include "audio/SoundComponent.h"

#include "audio/ListenableLookup.h"
#include "audio/SoundSystem.h"
#include "framework/Orca.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"

namespace OrcaWorks::Systems {

void SoundComponent::OnCreated() {
    if (sounds.empty()) {
        Platform::Log::Warning(GetName() + " has no sound; its SoundComponent is being destroyed.");
        DestroyImmediate();
        // CreateSource reads sounds.front(), which is undefined on an empty list, so creation must
        // end here.
        return;
    }
    CreateSource();
}

void SoundComponent::CreateSource() {
    Platform::AudioSource* source = GetGameObject().GetComponent<Platform::AudioSource>();
    if (source == nullptr) source = GetGameObject().AddComponent<Platform::AudioSource>();
    audioSource = source;
    if (SoundSystem* soundSystem = Orca::GetSystem<SoundSystem>())
        source->SetOutputAudioMixerGroup(soundSystem->MixerGroup());
    source->SetPlayOnAwake(false);
    // SoundSystem::Play compares a sound's clip with the one set here: a match on an idle source
    // starts the source itself, with the settings below. A null first entry leaves the source
    // without a clip.
    source->SetClip(sounds.front() ? sounds.front()->Clip() : nullptr);
    if (!audioableData) return;
    const AudioableData& data = *audioableData;
    const ThreeDSoundSettings& threeD = data.ThreeDSoundSettings();
    source->SetPriority(data.Priority());
    source->SetVolume(data.Volume());
    source->SetPitch(data.Pitch());
    source->SetStereoPan(data.StereoPan());
    source->SetSpatialBlend(data.SpatialBlend());
    source->SetReverbZoneMix(data.ReverbZoneMix());
    source->SetDopplerLevel(threeD.DopplerLevel());
    source->SetSpread(threeD.Spread());
    source->SetMinDistance(threeD.DistanceMin());
    source->SetMaxDistance(threeD.DistanceMax());
    source->SetRolloffMode(threeD.VolumeRolloff());
    // The distance curve is handed over only for the Custom mode; with another mode it goes
    // unused.
    if (source->RolloffMode() == Platform::AudioRolloffMode::Custom)
        source->SetCustomRolloffCurve(threeD.DistanceCurve());
}

void SoundComponent::Play(SoundType soundType) { PlayFound(FindListenable(sounds, "", soundType)); }

void SoundComponent::Play(const std::string& name) {
    // A blank name would pick by type; a sound asked for by name is only ever the one of that name.
    if (!name.empty()) PlayFound(FindListenable(sounds, name, SoundType::None));
}

void SoundComponent::PlayOn(const Platform::GameObject& object, const std::string& name) {
    if (SoundComponent* component = object.GetComponent<SoundComponent>()) component->Play(name);
}

void SoundComponent::PlayFound(const Sound* sound) {
    if (sound == nullptr) return;
    if (SoundSystem* soundSystem = Orca::GetSystem<SoundSystem>()) soundSystem->Play(this, *sound);
}

}  // namespace OrcaWorks::Systems
