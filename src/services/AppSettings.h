// The product's application settings, read from "settings.json" in the content folder.
#pragma once

#include <optional>

#include "platform/log/Log.h"
#include "platform/storage/SaveFormat.h"

namespace OrcaWorks::Systems {

enum class AppQuality { Low = 0, Medium = 1, High = 2 };

struct AppSettings {
    AppQuality qualityLevel = AppQuality::High;
    Platform::SaveFormat saveFormat = Platform::SaveFormat::JSON;
    // Messages below this level are dropped; information lets everything through.
    Platform::LogLevel logFilterType = Platform::LogLevel::Information;
    // None: chosen from the device (60, or 30 on a single-core device with a narrow screen).
    std::optional<int> targetFrameRate;
};

}  // namespace OrcaWorks::Systems
