// One currency: its look on the panels and its amount, which lives only in the save system under
// "Orca.Currency." and the key. Listeners hear of changes as a visible update (shown at once or counted up) or
// as a flow (shown as an icon flying from a world point to the panel, after which the panels count up).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/callbacks/ListenerList.h"
#include "platform/math/Vector3.h"

namespace OrcaWorks::TrailKnot::Currencies {

class CurrencyData {
public:
    using OnComplete = std::function<void()>;

    std::string key;            // e.g. "GOLD"
    std::string icon;           // picture shown on panels and in the flights; may be empty
    std::string sound;          // sound played by a panel on each visible update; may be empty
    bool willAbbrivate = true;  // amounts as 1.23k
    bool willFormat = true;     // when not abbreviating: group separators
    std::string specialFormat;  // optional text around the number's "{0}"
    bool willTrackFlow = true;  // panels of this currency show flows
    double currenyPerPoint = 10;
    unsigned maxAmount = 50;

    // (change, isInstant)
    Platform::ListenerList<double, bool>& OnVisibleCurrencyUpdate() { return visibleUpdate; }
    // (change, from, onComplete)
    Platform::ListenerList<double, Platform::Vector3, OnComplete>& OnCurrencyUpdateFlow() { return flow; }

    std::string saveKey() const { return "Orca.Currency." + key; }
    // 0 when nothing is saved or the save holds less (or no number); a value of 0 or less is stored as 0.
    double Currency() const;
    void SetCurrency(double amount);

    // Stores `amount` and reports the requested change (before the clamp at 0) as a visible update; returns
    // the stored amount.
    double SetCurrency(double amount, bool isAnimated);
    // Stores `amount` and reports the change as a flow from `senderPos`; the flow's listeners raise the visible
    // update when their icon arrives.
    double SetCurrency(double amount, Platform::Vector3 senderPos, OnComplete onComplete = {});
    void AddCurrency(double amount, bool isAnimated = false) { SetCurrency(Currency() + amount, isAnimated); }
    void AddCurrency(double amount, Platform::Vector3 senderPos, OnComplete onComplete = {}) {
        SetCurrency(Currency() + amount, senderPos, std::move(onComplete));
    }

private:
    Platform::ListenerList<double, bool> visibleUpdate;
    Platform::ListenerList<double, Platform::Vector3, OnComplete> flow;
};

}  // namespace OrcaWorks::TrailKnot::Currencies
