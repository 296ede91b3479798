/*
 * Keeps one currency's text in step with its amount. Enabling fetches the currency, draws the
 * stored amount and subscribes to its updates and to the spend and price events; disabling ends
 * the subscriptions. A spend or an arrived flight raises the currency's visible update, which
 * comes back here as a change and is drawn at once or counted up frame by frame. shownCurrency is
 * the total without the running count and animatingCurrency the change being counted, so whatever
 * ends a count must add the second to the first and zero it.
 */
#include "rewards/CurrencyPanelHandler.h"

#include <algorithm>

#include "audio/SoundSystem.h"
#include "audio/SoundType.h"
#include "framework/Orca.h"
#include "platform/async/Wait.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "rewards/CurrencyParticleFlow.h"
#include "rewards/CurrencySpentEvent.h"
#include "rewards/CurrencySystem.h"
#include "rewards/IsCurrencyEnoughEvent.h"
#include "util/DoubleExtentions.h"

namespace OrcaWorks::TrailKnot::Currencies {

using namespace Platform;
using Utility::DoubleExtentions;

namespace {
// An empty text is blank too, as all_of holds for an empty range. The unsigned char is needed
// because isspace is undefined for most negative values, which a plain char can hold.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

void CurrencyPanelHandler::OnEnabled() {
    isInitialized = true;
    // Kept once found; while the key is unknown, each enable looks again.
    if (!currencyData) {
        auto* currencies = Systems::Orca::GetSystem<CurrencySystem>();
        currencyData = currencies != nullptr ? currencies->GetCurrency(currencyKey) : nullptr;
    }
    if (!currencyData) {
        Log::Warning(Log::Format("There is no currency '{0}'; its panel shows nothing", currencyKey));
        return;
    }
    const double currency = currencyData->Currency();
    // Drawn without a count. shownCurrency has to start from the stored amount, since later
    // updates bring only differences.
    OnCurrencyUpdate(currency);
    shownCurrency = currency;
    // The listener captures this, so its id is kept for OnDisabled to remove.
    visibleListener = currencyData->OnVisibleCurrencyUpdate().Add(
        [this](double change, bool isInstant) { OnVisibleCurrencyUpdate(change, isInstant); });
    if (UIImage* image = currencyImage.Get(); image != nullptr && !currencyData->icon.empty())
        image->SetSprite(currencyData->icon);
    if (currencyData->willTrackFlow)
        flowListener = currencyData->OnCurrencyUpdateFlow().Add(
            [this](double change, Vector3 from, CurrencyData::OnComplete onComplete) {
                OnCurrencyUpdateFlow(change, from, std::move(onComplete));
            });
    if (!currencyData->sound.empty()) sound = currencyData->sound;
    subscriptions.Add(this, &CurrencyPanelHandler::OnCurrencySpent);
    subscriptions.Add(this, &CurrencyPanelHandler::OnIsCurrencyEnoughEvent);
}

void CurrencyPanelHandler::OnDisabled() {
    if (!currencyData) return;
    currencyData->OnVisibleCurrencyUpdate().Remove(std::exchange(visibleListener, 0));
    if (currencyData->willTrackFlow) currencyData->OnCurrencyUpdateFlow().Remove(std::exchange(flowListener, 0));
    StopCountUp();
    subscriptions.Clear();
}

void CurrencyPanelHandler::OnCurrencyUpdate(double currency) {
    if (!currencyData) return;
    std::string shown;
    if (currencyData->willAbbrivate)
        shown = DoubleExtentions::AbbrivateNum(currency);
    else
        shown = currencyData->willFormat ? DoubleExtentions::ToGroupedWholeNumber(currency)
                                         : DoubleExtentions::ToWholeNumberDigits(currency);
    if (IsBlank(shown)) shown = "0";
    if (!IsBlank(currencyData->specialFormat)) shown = Log::Format(currencyData->specialFormat, shown);
    if (Text* text = currencyText.Get()) text->SetText(shown);
}

void CurrencyPanelHandler::OnVisibleCurrencyUpdate(double currency, bool isInstant) {
    const bool isActive = GetGameObject().IsActiveInHierarchy();
    // A count still running is closed first, so the new one starts from its full total: at 100
    // with +10 running, a +5 counts from 110 to 115.
    StopCountUp();
    if (!sound.empty())
        if (auto* sounds = Systems::Orca::GetSystem<Systems::SoundSystem>())
            sounds->PlayUI(nullptr, sound, Systems::SoundType::CurrencyUpdate);
    animatingCurrency = currency;
    if (isActive && !isInstant) {
        counting = true;
        currentRoutine = StartRoutine(CountUp(currency));
        return;
    }
    OnCurrencyUpdate(shownCurrency + currency);
    shownCurrency += animatingCurrency;
    animatingCurrency = 0;
}

void CurrencyPanelHandler::OnCurrencyUpdateFlow(double currency, Vector3 from, CurrencyData::OnComplete onComplete) {
    UIImage* image = currencyImage.Get();
    if (image == nullptr || !currencyData) return;
    const CurrencyParticleFlow flow(FLIGHT_TIME, FLIGHT_START_SCALE, 0.0f, 1, currency);
    // The flight can outlast the panel, so its callback holds a Ref and not this.
    Ref<CurrencyPanelHandler> self(this);
    flow.MoveFromTo(currencyData->icon, from, image->Rectangle(), GetTransform(),
                    [self, onComplete = std::move(onComplete)](std::optional<double> amount) {
                        // Runs even when the panel has gone. The Ref is read afterwards, in case
                        // this call removes the panel.
                        if (onComplete) onComplete();
                        if (CurrencyPanelHandler* panel = self.Get()) panel->OnReach(amount);
                    });
}

void CurrencyPanelHandler::OnReach(std::optional<double> amount) {
    // Every panel of the currency counts up, not only the one whose icon arrived.
    if (amount && currencyData) currencyData->OnVisibleCurrencyUpdate().Invoke(*amount, false);
}

void CurrencyPanelHandler::OnCurrencySpent(const CurrencySpentEvent& e) {
    // Taken off once; the visible update then reaches every panel of the currency.
    if (currencyData && e.FirstFor(*currencyData))
        currencyData->SetCurrency(currencyData->Currency() - e.Amount(), false);
}

void CurrencyPanelHandler::OnIsCurrencyEnoughEvent(const IsCurrencyEnoughEvent& e) {
    // FirstFor needs a currency and also marks it as handled, so the null test has to come first.
    if (!currencyData || !e.FirstFor(*currencyData)) return;
    const auto& answer = currencyData->Currency() >= e.Price() ? e.HaveEnoughCallback() : e.NotHaveEnoughCallback();
    if (answer) answer();
}

Routine CurrencyPanelHandler::CountUp(double change) {
    const double from = shownCurrency;
    const double to = shownCurrency + change;
    float timer = 0.0f;
    while (true) {
        // Tested before the timer moves on: one frame draws the full total, the next closes the
        // count.
        if (timer >= COUNT_UP_TIME) {
            shownCurrency += animatingCurrency;
            OnCurrencyUpdate(shownCurrency);
            counting = false;
            currentRoutine = {};
            animatingCurrency = 0;
            co_return;
        }
        timer += Engine::Current().GetClock().deltaTime;
        // Halfway through, a count from 100 to 150 shows 125. The clamp keeps a long frame from
        // running past the total.
        OnCurrencyUpdate(from + (to - from) * Mathf::Clamp01(timer / COUNT_UP_TIME));
        co_await Wait::NextFrame();
    }
}

void CurrencyPanelHandler::StopCountUp() {
    if (!counting) return;
    StopRoutine(currentRoutine);
    currentRoutine = {};
    counting = false;
    // The whole change is added, however far the text had come; the text is not redrawn here.
    shownCurrency += animatingCurrency;
    animatingCurrency = 0;
}

}  // namespace OrcaWorks::TrailKnot::Currencies
