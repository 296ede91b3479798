// A burst of particles the front end draws: a start colour and a run of `duration` seconds of game time.
#pragma once

#include "platform/engine/DrawnChanges.h"
#include "platform/math/Color.h"
#include "platform/objects/Component.h"

namespace OrcaWorks::Platform {

// Playing ends by itself once `duration` seconds of game time have passed since Play, or when the effect
// stops being active and enabled. With `playOnAwake` it plays each time it becomes active and enabled.
class ParticleEffect : public Component {
public:
    Color StartColor() const { return startColor; }
    void SetStartColor(Color value) { DrawnChanges::Assign(startColor, value); }
    // Seconds of game time; kept at 0 or more.
    float Duration() const { return duration; }
    void SetDuration(float seconds);
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    // Starts from the beginning, also when already playing. Ignored while not active and enabled.
    void Play();
    void Stop() { DrawnChanges::Assign(playing, false); }
    bool IsPlaying() const;
    // Seconds of game time since the last Play while playing; 0 otherwise.
    float ElapsedTime() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Color startColor = Color::White();
    float duration = 5.0f;
    bool playOnAwake = true;
    bool playing = false;
    double startTime = 0.0;
};

}  // namespace OrcaWorks::Platform
