// Applies the application settings at start and frees memory between levels.
#pragma once

#include <cstddef>
#include <optional>

#include "framework/BaseSystem.h"
#include "platform/async/Routine.h"
#include "services/AppSettings.h"

namespace OrcaWorks::Systems {

class AppSystem : public BaseSystem<AppSystem> {
public:
    // Settings made before the system starts (the game reads them from content first); defaults otherwise, and
    // again after an engine reset. The log filter applies at once, so that it holds for the systems that start
    // before this one.
    static void SetAppSettings(const AppSettings& settings);
    static const AppSettings& Settings();

    // Tween room reserved at start: simple tweens and sequences.
    static constexpr std::size_t TWEEN_CAPACITY = 250;
    static constexpr std::size_t SEQUENCE_CAPACITY = 100;

    // Base set-up, then frame rate, quality, log filter, the save format handed to the save system, tween room,
    // no screen sleep, touches only as touches.
    void Initialize() override;

    AppQuality QualityLevel() const { return Settings().qualityLevel; }
    Platform::SaveFormat SaveDataFormat() const { return Settings().saveFormat; }

    // Exactly `targetRate`, or without one: 60, but 30 on a single-processor device at most 600 pixels wide.
    void SetFrameRate(std::optional<int> targetRate = std::nullopt);
    void SetQuality();
    static void SetLogType();
    // Between levels: frees what nothing holds any longer, over a frame.
    Platform::Routine CleanMemory();
    void UnloadUnusedAssets();
};

}  // namespace OrcaWorks::Systems
