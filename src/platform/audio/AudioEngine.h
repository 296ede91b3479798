// The engine's sound: the device in use (silent and recording until a front end installs a real one) and the
// enabled sources, whose mix follows their volumes, their mixer groups and where they are from the listener.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/IAudioBackend.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SpatialMix.h"
#include "platform/camera/Camera.h"
#include "platform/engine/EngineModule.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Platform {

class AudioSource;

// The listener is the main camera (tag "MAINCamera"): positional sources are heard from where it stands, with
// its right-hand side as the right channel. Without a main camera every source is heard flat.
class AudioEngine : public EngineModule {
public:
    AudioEngine();
    ~AudioEngine() override;

    static AudioEngine& Current();

    IAudioBackend& Backend() { return *backend; }
    // The recording device when it is the one in use, otherwise null.
    RecordingAudioBackend* Recording() { return dynamic_cast<RecordingAudioBackend*>(backend.get()); }
    // Replaces the device. What the old one plays goes on on the new one from where it has come to (paused where
    // it was paused), so music started before the real device arrived plays on; what the old device cannot tell
    // the state of ends.
    void SetBackend(std::unique_ptr<IAudioBackend> device);

    // Where the main camera hears from; null without one.
    const ListenerPose* Listener();

    void OnFramePhase(FramePhase phase) override;
    void OnShutdown() override;

private:
    friend class AudioSource;
    void Add(AudioSource& source);
    void Remove(AudioSource& source);

    std::unique_ptr<IAudioBackend> backend;
    std::vector<Ref<AudioSource>> sources;  // enabled sources
    Ref<Camera> listenerCamera;
    ListenerPose listenerPose;
    double lastUnscaledTime = 0.0;
};

}  // namespace OrcaWorks::Platform
