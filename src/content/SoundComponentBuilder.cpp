/*
 * Looks up each name in the shipped audio library and attaches one SoundComponent holding the
 * sounds that were found.
 */
#include "content/SoundComponentBuilder.h"

#include <memory>
#include <vector>

#include "audio/AudioLibrary.h"
#include "audio/SoundComponent.h"
#include "platform/objects/GameObject.h"

namespace OrcaWorks::TrailKnot::Content {

void SoundComponentBuilder::Add(Platform::GameObject& object, std::initializer_list<const char*> names) {
    std::vector<std::shared_ptr<Systems::Sound>> sounds;
    // Only sounds that were found are added, so the component's list has no null entries.
    for (const char* name : names)
        if (auto sound = Systems::AudioLibrary::Shipped().FindSound(name)) sounds.push_back(std::move(sound));
    if (!sounds.empty()) object.AddComponent<Systems::SoundComponent>(std::move(sounds));
}

}  // namespace OrcaWorks::TrailKnot::Content
