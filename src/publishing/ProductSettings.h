// Settings of the product as published: the addresses of its privacy policy and of its review page, read
// from "product.json" in the content folder.
//
//   {"privacyPolicyUrl": "https://...", "storeReviewUrl": "https://..."}
#pragma once

#include <string>

namespace OrcaWorks::Systems {

struct ProductSettings {
    static constexpr const char* FILE_NAME = "product.json";

    std::string privacyPolicyUrl;
    std::string storeReviewUrl;

    // A missing or unreadable file, or an address that is not http or https, is a warning naming the file;
    // the address concerned stays empty (nothing is opened for it).
    static ProductSettings Load(const std::string& path);
    // The settings last loaded (empty before), for the screens that open these pages.
    static const ProductSettings& Shipped();
};

}  // namespace OrcaWorks::Systems
