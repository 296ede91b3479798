// Reads the product's settings from "product.json" in the content folder:
//   {"privacyPolicyUrl": "https://...", "storeReviewUrl": "https://..."}
// Nothing here stops the game: a file that cannot be used, or an address that is not http or https, is a warning
// located in the file, and the address concerned stays empty (nothing is opened for it).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "publishing/ProductSettings.h"

namespace OrcaWorks::TrailKnot::Content {

class ProductSettingsReader {
public:
    static constexpr const char* FILE_NAME = "product.json";

    static Systems::ProductSettings Parse(std::string_view text, const std::string& fileName);
    static Systems::ProductSettings Load(const std::filesystem::path& path);
};

}  // namespace OrcaWorks::TrailKnot::Content
