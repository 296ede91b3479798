/*
 * Finds a currency by scanning the assets in order, skipping null entries; of two with the same
 * key the earlier wins, and no match gives null.
 */
#include "rewards/CurrencySystem.h"

#include <algorithm>

namespace OrcaWorks::TrailKnot::Currencies {

std::shared_ptr<CurrencyData> CurrencySystem::GetCurrency(const std::string& key) const {
    const auto it = std::find_if(currencyAssets.begin(), currencyAssets.end(),
                                 [&key](const auto& asset) { return asset != nullptr && asset->key == key; });
    return it != currencyAssets.end() ? *it : nullptr;
}

}  // namespace OrcaWorks::TrailKnot::Currencies
