// A component that plays clips: one main clip (Play, Pause, UnPause, Stop) and any number of one-shots
// layered over it, all routed to one mixer group, optionally heard from where its object stands.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioRolloffMode.h"
#include "platform/audio/IAudioBackend.h"
#include "platform/audio/SpatialMix.h"
#include "platform/objects/Component.h"
#include "platform/tween/AnimationCurve.h"

namespace OrcaWorks::Platform {

// A source plays only while it is active and enabled: disabling it stops everything it plays, and a Play
// call on a disabled source is ignored with a warning. Volume, pan and distance changes reach the playing
// voices at the end of the frame.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> Clip() const { return clip; }
    void SetClip(std::shared_ptr<const AudioClip> value) { clip = std::move(value); }
    float Volume() const { return volume; }
    void SetVolume(float value);
    // Playback speed; 0.1 to 3 (lower values, and the reversed playback of negative ones, are not supported).
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    // Plays the clip each time the source becomes enabled.
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return outputGroup; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { outputGroup = std::move(group); }

    // Kept for devices that rank voices (0 most important, 256 least); the mixer here does not steal by it.
    int Priority() const { return priority; }
    void SetPriority(int value);
    // Kept with the source; the mixer has no reverb zones and no pitch bend, so they do not change the sound.
    float ReverbZoneMix() const { return reverbZoneMix; }
    void SetReverbZoneMix(float value) { reverbZoneMix = value; }
    float DopplerLevel() const { return dopplerLevel; }
    void SetDopplerLevel(float value) { dopplerLevel = value; }

    // Stereo position and distance behaviour (see SpatialMix).
    float StereoPan() const { return spatial.stereoPan; }
    void SetStereoPan(float value) { spatial.stereoPan = value; }
    float SpatialBlend() const { return spatial.spatialBlend; }
    void SetSpatialBlend(float value) { spatial.spatialBlend = value; }
    float Spread() const { return spatial.spread; }
    void SetSpread(float value) { spatial.spread = value; }
    float MinDistance() const { return spatial.minDistance; }
    void SetMinDistance(float value) { spatial.minDistance = value; }
    float MaxDistance() const { return spatial.maxDistance; }
    void SetMaxDistance(float value) { spatial.maxDistance = value; }
    AudioRolloffMode RolloffMode() const { return spatial.rolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { spatial.rolloffMode = mode; }
    // Volume over distance / maxDistance, used in the Custom mode.
    const AnimationCurve& CustomRolloffCurve() const { return customRolloff; }
    void SetCustomRolloffCurve(AnimationCurve curve) { customRolloff = std::move(curve); }

    // Starts the clip from its beginning, replacing the main clip that plays; nothing without a clip.
    void Play();
    // Plays `oneShotClip` once over whatever plays, at the source's volume times `volumeScale`.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShotClip, float volumeScale = 1.0f);
    // Pause and UnPause hold and continue the main clip and the one-shots; Stop ends them all.
    void Pause();
    void UnPause();
    void Stop();
    // The main clip sounds: started, not paused, not yet played through.
    bool IsPlaying() const;

    // The gain and pan the source is heard at now, with its group's volume.
    SpatialMixResult CurrentMix(const ListenerPose* listener) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    // A paused application is silent; on resuming, what the game had not paused itself sounds again.
    void OnApplicationPause(bool paused) override;

private:
    friend class AudioEngine;
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    VoiceId StartVoice(const std::shared_ptr<const AudioClip>& voiceClip, float volumeScale, bool looping);
    // Pushes the current mix to the voices and forgets those that ended.
    void RefreshMix(const ListenerPose* listener);
    void ForgetVoices();
    // Ends the voices on `from` and plays them on from where they stand on `to` (the engine's device hand-over).
    void MoveVoices(IAudioBackend& from, IAudioBackend& to);

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    int priority = 128;
    float reverbZoneMix = 1.0f;
    float dopplerLevel = 1.0f;
    SpatialSettings spatial;
    AnimationCurve customRolloff;
    std::shared_ptr<AudioMixerGroup> outputGroup;

    VoiceId mainVoice = 0;
    bool mainPaused = false;
    std::vector<OneShot> oneShots;
};

}  // namespace OrcaWorks::Platform
