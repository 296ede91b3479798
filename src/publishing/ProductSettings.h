// Settings of the product as published: the addresses of its privacy policy and of its review page, from
// "product.json" in the content folder. An empty address opens nothing.
#pragma once

#include <string>

namespace OrcaWorks::Systems {

struct ProductSettings {
    std::string privacyPolicyUrl;
    std::string storeReviewUrl;

    // The settings the running engine's game started with, for the screens that open these pages (empty before,
    // and after an engine reset).
    static void SetShipped(const ProductSettings& settings);
    static const ProductSettings& Shipped();
};

}  // namespace OrcaWorks::Systems
