// Part of a currency event record: every enabled panel hears the event, but each currency acts on it once,
// however many panels show that currency (two gold panels must not take one spend twice).
#pragma once

#include <algorithm>
#include <vector>

namespace OrcaWorks::TrailKnot::Currencies {

class CurrencyData;

class OncePerCurrency {
public:
    // True the first time it is asked for `currency` about this record, false afterwards.
    bool FirstFor(const CurrencyData& currency) const {
        if (std::find(handled.begin(), handled.end(), &currency) != handled.end()) return false;
        handled.push_back(&currency);
        return true;
    }

private:
    // Which currencies have acted, noted during the delivery of a record that is otherwise read-only.
    mutable std::vector<const CurrencyData*> handled;
};

}  // namespace OrcaWorks::TrailKnot::Currencies
