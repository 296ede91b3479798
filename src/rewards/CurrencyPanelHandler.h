// The HUD panel of one currency: shows the amount, counts changes up over a second, and flies an icon from
// where an amount came from before counting it up.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/EventSubscriptions.h"
#include "platform/async/Routine.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "rewards/CurrencyData.h"

namespace OrcaWorks::TrailKnot::Currencies {

class CurrencySpentEvent;
class IsCurrencyEnoughEvent;

class CurrencyPanelHandler : public Platform::Component {
public:
    static constexpr float COUNT_UP_TIME = 1.0f;
    static constexpr float FLIGHT_TIME = 0.7f;
    static constexpr float FLIGHT_START_SCALE = 0.6f;

    // `currencyKey` names the currency (looked up when the panel is enabled); `currencyImage` is also where
    // flying icons land.
    CurrencyPanelHandler(std::string currencyKey, Platform::Ref<Platform::Text> currencyText,
                         Platform::Ref<Platform::UIImage> currencyImage)
        : currencyKey(std::move(currencyKey)),
          currencyText(std::move(currencyText)),
          currencyImage(std::move(currencyImage)) {}

    // The text shown for `currency` with the currency's formats.
    void OnCurrencyUpdate(double currency);
    // A change to show: counted up when the panel is active and the change is not instant.
    void OnVisibleCurrencyUpdate(double currency, bool isInstant);
    // A change to fly in from `from` (a point of the board) before counting it up.
    void OnCurrencyUpdateFlow(double currency, Platform::Vector3 from, CurrencyData::OnComplete onComplete);

    double ShownCurrency() const { return shownCurrency; }
    bool IsCounting() const { return counting; }
    CurrencyData* Data() const { return currencyData.get(); }
    Platform::UIImage* CurrencyImage() const { return currencyImage.Get(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnReach(std::optional<double> amount);
    void OnCurrencySpent(const CurrencySpentEvent& e);
    void OnIsCurrencyEnoughEvent(const IsCurrencyEnoughEvent& e);
    Platform::Routine CountUp(double change);
    void StopCountUp();

    std::string currencyKey;
    std::shared_ptr<CurrencyData> currencyData;
    Platform::Ref<Platform::Text> currencyText;
    Platform::Ref<Platform::UIImage> currencyImage;
    std::string sound;
    Platform::RoutineHandle currentRoutine;
    bool counting = false;
    double shownCurrency = 0;
    double animatingCurrency = 0;
    bool isInitialized = false;
    int visibleListener = 0;
    int flowListener = 0;
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot::Currencies
