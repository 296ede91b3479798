// Asks every enabled currency panel whether its currency covers `Price`; each currency answers once, through a
// callback.
#pragma once

#include <functional>
#include <memory>

#include "framework/CustomEvent.h"
#include "rewards/OncePerCurrency.h"

namespace OrcaWorks::TrailKnot::Currencies {

class IsCurrencyEnoughEvent : public Systems::CustomEvent, public OncePerCurrency {
public:
    using Callback = std::function<void()>;

    // Builds the record; the sender sends it.
    static std::shared_ptr<IsCurrencyEnoughEvent> Create(float price, Callback haveEnoughCallback,
                                                         Callback notHaveEnoughCallback) {
        return std::shared_ptr<IsCurrencyEnoughEvent>(
            new IsCurrencyEnoughEvent(price, std::move(haveEnoughCallback), std::move(notHaveEnoughCallback)));
    }
    float Price() const { return price; }
    const Callback& HaveEnoughCallback() const { return haveEnough; }
    const Callback& NotHaveEnoughCallback() const { return notHaveEnough; }

private:
    IsCurrencyEnoughEvent(float price, Callback haveEnough, Callback notHaveEnough)
        : price(price), haveEnough(std::move(haveEnough)), notHaveEnough(std::move(notHaveEnough)) {}
    float price;
    Callback haveEnough;
    Callback notHaveEnough;
};

}  // namespace OrcaWorks::TrailKnot::Currencies
