// Positional sound effects of a scene object, played through the object's own audio source.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioableData.h"
#include "audio/ISoundable.h"
#include "audio/SoundType.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Platform {
class GameObject;
}

namespace OrcaWorks::Systems {

class SoundComponent : public Platform::Component, public ISoundable {
public:
    // `sounds` must hold at least one entry: its first clip is the source's own. `audioableData` sets up the
    // source (volume, pitch, pan, positional behaviour); without it the source keeps its own settings.
    explicit SoundComponent(std::vector<std::shared_ptr<Sound>> sounds,
                            std::shared_ptr<const AudioableData> audioableData = nullptr)
        : sounds(std::move(sounds)), audioableData(std::move(audioableData)) {}

    const std::vector<std::shared_ptr<Sound>>& Sounds() const override { return sounds; }
    Platform::AudioSource* Source() const override { return audioSource.Get(); }

    // The object's audio source (added when missing) on the effects group, silent until asked, holding the
    // first sound's clip and the settings of `audioableData`.
    void CreateSource();
    // The first sound of `soundType`, through SoundSystem; nothing when there is none.
    void Play(SoundType soundType);
    // The first sound named `name`, through SoundSystem; nothing when there is none.
    void Play(const std::string& name);
    // The named sound of `object`'s SoundComponent; nothing when it has none (a level built without sounds).
    static void PlayOn(const Platform::GameObject& object, const std::string& name);

protected:
    // Without sounds the component reports it and removes itself.
    void OnCreated() override;

private:
    void PlayFound(const Sound* sound);

    std::vector<std::shared_ptr<Sound>> sounds;
    std::shared_ptr<const AudioableData> audioableData;
    Platform::Ref<Platform::AudioSource> audioSource;
};

}  // namespace OrcaWorks::Systems
