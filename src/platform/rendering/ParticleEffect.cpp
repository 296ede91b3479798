/*
 * Tracks a particle run by its start time; nothing ticks, and the state is worked out when asked
 * for.
 */
#include "platform/rendering/ParticleEffect.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace OrcaWorks::Platform {

void ParticleEffect::SetDuration(float seconds) { duration = std::max(seconds, 0.0f); }

void ParticleEffect::Play() {
    if (!IsActiveAndEnabled()) return;
    playing = true;
    startTime = Time::GameTime();
}

// `playing` stays true after the run has ended, so the time test is needed. A duration of 0 never
// counts as playing.
bool ParticleEffect::IsPlaying() const { return playing && Time::GameTime() - startTime < duration; }

float ParticleEffect::ElapsedTime() const {
    return IsPlaying() ? static_cast<float>(Time::GameTime() - startTime) : 0.0f;
}

void ParticleEffect::OnEnabled() {
    if (playOnAwake) Play();
}

void ParticleEffect::OnDisabled() { Stop(); }

}  // namespace OrcaWorks::Platform
