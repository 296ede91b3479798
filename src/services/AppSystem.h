// Applies the application settings at start and frees memory between levels.
#pragma once

#include <optional>

#include "framework/BaseSystem.h"
#include "platform/async/Routine.h"
#include "services/AppSettings.h"

namespace OrcaWorks::Systems {

class AppSystem : public BaseSystem<AppSystem> {
public:
    // Settings made before the system starts (the game reads them from content first); defaults otherwise.
    static void SetAppSettings(const AppSettings& settings);
    static const AppSettings& Settings();

    // Base set-up, then frame rate, quality, log filter, no screen sleep, touches only as touches.
    void Initialize() override;

    AppQuality QualityLevel() const { return Settings().qualityLevel; }
    Platform::SaveFormat SaveDataFormat() const { return Settings().saveFormat; }

    // Exactly `targetRate`, or without one: 60, but 30 on a single-processor device at most 600 pixels wide.
    void SetFrameRate(std::optional<int> targetRate = std::nullopt);
    void SetQuality();
    void SetLogType();
    // Between levels: frees what nothing holds any longer, over a frame.
    Platform::Routine CleanMemory();
    void UnloadUnusedAssets();
};

}  // namespace OrcaWorks::Systems
