// Reads the application settings from "settings.json" in the content folder:
//   {"qualityLevel": "High", "saveFormat": "JSON", "logFilterType": "Information", "targetFrameRate": 60}
// Every field may be left out (its default stays). Mistakes throw LevelFileReader::Error "FILE:LINE:COLUMN: what".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "services/AppSettings.h"

namespace OrcaWorks::TrailKnot::Content {

class AppSettingsReader {
public:
    static Systems::AppSettings Parse(std::string_view text, const std::string& fileName);
    static Systems::AppSettings Load(const std::filesystem::path& path);
};

}  // namespace OrcaWorks::TrailKnot::Content
