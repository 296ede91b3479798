// Asks every enabled currency panel whether its currency covers `Price`; each currency answers once, through a
// callback.
#pragma once

#include <functional>

#include "framework/EventRecord.h"
#include "rewards/OncePerCurrency.h"

namespace OrcaWorks::TrailKnot::Currencies {

class IsCurrencyEnoughEvent
    : public Systems::EventRecord<IsCurrencyEnoughEvent, float, std::function<void()>, std::function<void()>>,
      public OncePerCurrency {
public:
    using Callback = std::function<void()>;

    float Price() const { return price; }
    const Callback& HaveEnoughCallback() const { return haveEnough; }
    const Callback& NotHaveEnoughCallback() const { return notHaveEnough; }

private:
    friend EventRecord;
    IsCurrencyEnoughEvent(float price, Callback haveEnough, Callback notHaveEnough)
        : price(price), haveEnough(std::move(haveEnough)), notHaveEnough(std::move(notHaveEnough)) {}
    float price;
    Callback haveEnough;
    Callback notHaveEnough;
};

}  // namespace OrcaWorks::TrailKnot::Currencies
