// Asks every enabled currency panel to take `Amount` off its currency (counting down), once per currency.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"
#include "rewards/OncePerCurrency.h"

namespace OrcaWorks::TrailKnot::Currencies {

class CurrencySpentEvent : public Systems::CustomEvent, public OncePerCurrency {
public:
    // Builds the record; the sender sends it.
    static std::shared_ptr<CurrencySpentEvent> Create(float amount) {
        return std::shared_ptr<CurrencySpentEvent>(new CurrencySpentEvent(amount));
    }
    float Amount() const { return amount; }

private:
    explicit CurrencySpentEvent(float amount) : amount(amount) {}
    float amount;
};

}  // namespace OrcaWorks::TrailKnot::Currencies
