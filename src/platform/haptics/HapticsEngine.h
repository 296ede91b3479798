// The engine's haptics: the device in use (recording, without support, until a front end installs a real
// one) and a notice to listeners whenever its support changes.
#pragma once

#include <memory>

#include "platform/engine/EngineModule.h"
#include "platform/haptics/IHapticsBackend.h"
#include "platform/haptics/RecordingHaptics.h"
#include "platform/ui/ListenerList.h"

namespace OrcaWorks::Platform {

class HapticsEngine : public EngineModule {
public:
    HapticsEngine() : backend(std::make_unique<RecordingHaptics>()) {}

    static HapticsEngine& Current();

    IHapticsBackend& Backend() { return *backend; }
    RecordingHaptics* Recording() { return dynamic_cast<RecordingHaptics*>(backend.get()); }
    void SetBackend(std::unique_ptr<IHapticsBackend> device);

    bool IsSupported() const { return backend->IsSupported(); }
    void Play(HapticPreset preset) { backend->Play(preset); }

    // Called with the new answer of IsSupported when it changes, checked once a frame at the input phase.
    ListenerList<bool>& OnSupportChanged() { return supportChanged; }

    void OnFramePhase(FramePhase phase) override;

private:
    void CheckSupport();

    std::unique_ptr<IHapticsBackend> backend;
    ListenerList<bool> supportChanged;
    bool lastSupported = false;
};

}  // namespace OrcaWorks::Platform
