// The burst left where a base character's walk ends, tinted in the character's colour.
#pragma once

#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/rendering/ParticleEffect.h"

namespace OrcaWorks::TrailKnot::Characters {

class CharacterMerge : public Platform::Component {
public:
    explicit CharacterMerge(std::vector<Platform::Ref<Platform::ParticleEffect>> colorChangeParticles = {})
        : colorChangeParticles(std::move(colorChangeParticles)) {}

    // Every tinted effect starts in `color`.
    void SetColor(Platform::Color color);

private:
    std::vector<Platform::Ref<Platform::ParticleEffect>> colorChangeParticles;
};

}  // namespace OrcaWorks::TrailKnot::Characters
