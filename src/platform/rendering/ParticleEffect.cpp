/*
 * Stores only a flag and a start time; whether a run is still on is worked out from game time at
 * each query.
 */
#include "platform/rendering/ParticleEffect.h"

#include <algorithm>

#include "platform/engine/DrawnChanges.h"
#include "platform/engine/Engine.h"

namespace OrcaWorks::Platform {

void ParticleEffect::SetDuration(float seconds) { DrawnChanges::Assign(duration, std::max(seconds, 0.0f)); }

void ParticleEffect::Play() {
    if (!IsActiveAndEnabled()) return;
    playing = true;
    startTime = Time::GameTime();
    DrawnChanges::Note();
}

// The flag stays true after a run expires, so the time check is what ends it. With a duration of 0
// this is never true.
bool ParticleEffect::IsPlaying() const { return playing && Time::GameTime() - startTime < duration; }

float ParticleEffect::ElapsedTime() const {
    return IsPlaying() ? static_cast<float>(Time::GameTime() - startTime) : 0.0f;
}

void ParticleEffect::OnEnabled() {
    if (playOnAwake) Play();
}

// Without this, an effect enabled again within its duration would resume the old run even with
// playOnAwake off.
void ParticleEffect::OnDisabled() { Stop(); }

}  // namespace OrcaWorks::Platform
