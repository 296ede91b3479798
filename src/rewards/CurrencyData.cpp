#include "rewards/CurrencyData.h"

#include "framework/Orca.h"
#include "persistence/SaveSystem.h"

namespace OrcaWorks::TrailKnot::Currencies {

double CurrencyData::Currency() const {
    auto* save = Systems::Orca::GetSystem<Systems::SaveSystem>();
    const double stored = save != nullptr ? save->Get<double>(saveKey(), 0.0) : 0.0;
    // The amount never goes below 0, also when a save says otherwise: read as less, a negative (or NaN) amount
    // would swallow the next gain in the clamp of the setter.
    return stored > 0.0 ? stored : 0.0;
}

void CurrencyData::SetCurrency(double amount) {
    // Negative amounts and NaN fail the comparison and become 0.
    if (auto* save = Systems::Orca::GetSystem<Systems::SaveSystem>())
        save->Set<double>(saveKey(), amount > 0.0 ? amount : 0.0);
}

double CurrencyData::SetCurrency(double amount, bool isAnimated) {
    // Read before the store, or the difference would be lost: 30 to 80 reports 50.
    const double old = Currency();
    SetCurrency(amount);
    // The flag reaches the panels as their isInstant argument, unchanged.
    if (visibleUpdate.Count() > 0) visibleUpdate.Invoke(amount - old, isAnimated);
    return Currency();
}

double CurrencyData::SetCurrency(double amount, Platform::Vector3 senderPos, OnComplete onComplete) {
    const double old = Currency();
    SetCurrency(amount);
    // The amount is already saved when the flight starts.
    if (flow.Count() > 0) flow.Invoke(amount - old, senderPos, std::move(onComplete));
    return Currency();
}

}  // namespace OrcaWorks::TrailKnot::Currencies
