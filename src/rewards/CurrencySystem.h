// Holds the currencies of the game and finds one by its key.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/BaseSystem.h"
#include "rewards/CurrencyData.h"

namespace OrcaWorks::TrailKnot::Currencies {

class CurrencySystem : public Systems::BaseSystem<CurrencySystem> {
public:
    void SetCurrencyAssets(std::vector<std::shared_ptr<CurrencyData>> assets) { currencyAssets = std::move(assets); }
    const std::vector<std::shared_ptr<CurrencyData>>& CurrencyAssets() const { return currencyAssets; }

    // The first currency whose key is exactly `key`, or none.
    std::shared_ptr<CurrencyData> GetCurrency(const std::string& key) const;

private:
    std::vector<std::shared_ptr<CurrencyData>> currencyAssets;
};

}  // namespace OrcaWorks::TrailKnot::Currencies
