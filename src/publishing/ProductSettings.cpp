/*
 * Reads the product's web addresses from a JSON file and keeps the last result for the whole
 * program. Load fills a local object, stores a copy in the static behind ShippedSettings and
 * returns it; Shipped hands out that static by reference, so a later Load changes what its holders
 * see.
 */
#include "publishing/ProductSettings.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/services/WebPage.h"
#include "platform/storage/FileSystem.h"

namespace OrcaWorks::Systems {

namespace {
// Built on the first call, so Shipped works before Load has run.
ProductSettings& ShippedSettings() {
    static ProductSettings settings;
    return settings;
}

std::string ReadAddress(const nlohmann::json& document, const char* key, const std::string& path) {
    // A missing key becomes JSON null and takes the same warning path as a wrong type; a value of
    // 5 is reported as 5.
    const nlohmann::json value = document.value(key, nlohmann::json());
    if (value.is_string() && Platform::WebPage::IsWebAddress(value.get<std::string>())) return value.get<std::string>();
    Platform::Log::Warning("Product settings '" + path + "': \"" + key + "\" must be an http or https address, not " +
                           value.dump() + "; that page is not opened.");
    return "";
}
}  // namespace

ProductSettings ProductSettings::Load(const std::string& path) {
    ProductSettings settings;
    try {
        const auto bytes = Platform::FileSystem::ReadAllBytes(path);
        const nlohmann::json document = nlohmann::json::parse(bytes.begin(), bytes.end());
        // Thrown to reach the catch below. ReadAddress relies on this check, since value() itself
        // throws on anything but an object.
        if (!document.is_object()) throw std::invalid_argument("the file must hold one JSON object");
        settings.privacyPolicyUrl = ReadAddress(document, "privacyPolicyUrl", path);
        settings.storeReviewUrl = ReadAddress(document, "storeReviewUrl", path);
    } catch (const std::exception& e) {
        Platform::Log::Warning("Product settings '" + path + "' cannot be used (" + e.what() +
                               "); the privacy and review pages are not opened.");
    }
    // Runs after a failure as well, so a failed reload replaces earlier addresses with empty ones.
    ShippedSettings() = settings;
    return settings;
}

const ProductSettings& ProductSettings::Shipped() { return ShippedSettings(); }

}  // namespace OrcaWorks::Systems
