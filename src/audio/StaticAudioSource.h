// The one audio source a system plays through: an object of its own under the main camera, routed to the
// system's mixer group.
#pragma once

#include <memory>
#include <utility>

#include "audio/IListenableData.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/objects/TypeName.h"

namespace OrcaWorks::Systems {

template <typename T>
class StaticAudioSource {
public:
    explicit StaticAudioSource(std::shared_ptr<Platform::AudioMixerGroup> group) : audioMixerGroup(std::move(group)) {
        CreateSource();
    }

    Platform::AudioSource* Source() const { return audioSource.Get(); }

    // "SoundAudioSource" / "MusicAudioSource" at the main camera's position. Without a main camera the object
    // is a root kept across scene changes, which sounds the same: the source is not positional.
    void CreateSource() {
        const std::string name = Platform::ShortTypeName<T>() + "AudioSource";
        Platform::Camera* camera = Platform::Camera::Main();
        Platform::GameObject* object = nullptr;
        if (camera != nullptr) {
            object = Platform::GameObject::CreateChild(name, camera->GetGameObject());
            object->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        } else {
            object = Platform::GameObject::Create(name);
            object->DontDestroyOnLoad();
        }
        Platform::AudioSource* source = object->AddComponent<Platform::AudioSource>();
        source->SetOutputAudioMixerGroup(audioMixerGroup);
        source->SetPlayOnAwake(false);
        audioSource = source;
    }

    // Nothing without a clip. A one-shot layers the clip over what plays at the data's volume; otherwise the
    // source takes the data's clip, volume and pitch and starts from the beginning.
    void Play(const IListenableData& data, bool playOneShot) {
        Platform::AudioSource* source = Source();
        if (!data.Clip() || source == nullptr) return;
        if (playOneShot) {
            source->PlayOneShot(data.Clip(), data.Volume());
            return;
        }
        source->SetClip(data.Clip());
        source->SetVolume(data.Volume());
        source->SetPitch(data.Pitch());
        source->Play();
    }

private:
    Platform::Ref<Platform::AudioSource> audioSource;
    std::shared_ptr<Platform::AudioMixerGroup> audioMixerGroup;
};

}  // namespace OrcaWorks::Systems
