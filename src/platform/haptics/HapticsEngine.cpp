/*
 * Compares the device's support with the last known answer after each input-phase update and right
 * after a new device is installed, so listeners hear changes only.
 */
#include "platform/haptics/HapticsEngine.h"

#include "platform/engine/Engine.h"

namespace OrcaWorks::Platform {

HapticsEngine& HapticsEngine::Current() { return Engine::Current().GetModule<HapticsEngine>(); }

void HapticsEngine::SetBackend(std::unique_ptr<IHapticsBackend> device) {
    if (!device) return;
    backend = std::move(device);
    CheckSupport();
}

void HapticsEngine::OnFramePhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    backend->Update();
    CheckSupport();
}

void HapticsEngine::CheckSupport() {
    const bool now = backend->IsSupported();
    if (now == lastSupported) return;
    // Stored before the call, so a listener that triggers another check compares against the new
    // answer.
    lastSupported = now;
    supportChanged.Invoke(now);
}

}  // namespace OrcaWorks::Platform
