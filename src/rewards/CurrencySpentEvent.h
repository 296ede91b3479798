// Asks every enabled currency panel to take `Amount` off its currency (counting down), once per currency.
#pragma once

#include "framework/EventRecord.h"
#include "rewards/OncePerCurrency.h"

namespace OrcaWorks::TrailKnot::Currencies {

class CurrencySpentEvent : public Systems::EventRecord<CurrencySpentEvent, float>, public OncePerCurrency {
public:
    float Amount() const { return amount; }

private:
    friend EventRecord;
    explicit CurrencySpentEvent(float amount) : amount(amount) {}
    float amount;
};

}  // namespace OrcaWorks::TrailKnot::Currencies
