/*
 * Tints the burst by giving its listed particle effects one start colour, skipping empty
 * references.
 */
#include "board/CharacterMerge.h"

namespace OrcaWorks::TrailKnot::Characters {

void CharacterMerge::SetColor(Platform::Color color) {
    for (const auto& particle : colorChangeParticles)
        if (Platform::ParticleEffect* effect = particle.Get()) effect->SetStartColor(color);
}

}  // namespace OrcaWorks::TrailKnot::Characters
