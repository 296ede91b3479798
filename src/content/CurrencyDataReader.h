// Reads one currency from a JSON file of the content folder:
//   {"key": "GOLD", "icon": "coin", "sound": "CurrencyUpdate", "willAbbrivate": true, "willFormat": true,
//    "specialFormat": "{0} gold", "willTrackFlow": true, "currenyPerPoint": 10, "maxAmount": 50}
// "key" is required; the other fields may be left out (their defaults stay). Mistakes throw
// LevelFileReader::Error "FILE:LINE:COLUMN: what".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "rewards/CurrencyData.h"

namespace OrcaWorks::TrailKnot::Content {

class CurrencyDataReader {
public:
    static Currencies::CurrencyData Parse(std::string_view text, const std::string& fileName);
    static Currencies::CurrencyData Load(const std::filesystem::path& path);
};

}  // namespace OrcaWorks::TrailKnot::Content
