// The pool of stars the base characters drop along their walks; a collected star becomes one gold, flown from
// where it lay to the gold panels, and goes back to the pool.
#pragma once

#include <cstddef>
#include <memory>

#include "framework/EventSubscriptions.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Template.h"
#include "rewards/Star.h"
#include "services/BaseInGamePoolController.h"

namespace OrcaWorks::TrailKnot {

class StarCollectEvent;

namespace Currencies {
class CurrencyData;
class CurrencySystem;
}  // namespace Currencies

class StarPoolController : public Systems::BaseInGamePoolController<Star> {
public:
    // `starTemplate`'s root carries a Star.
    explicit StarPoolController(Platform::Template starTemplate) : starTemplate(std::move(starTemplate)) {}

    // A star from the pool at `position`, unrotated and without parent.
    Star* Get(Platform::Vector3 position);

    void Initialize() override;
    void DeInitialize() override;

private:
    // A star counts once: an event for a star this pool no longer has out (already collected and put back in
    // this frame, or emptied with the level) adds nothing.
    void OnStarCollectEvent(const StarCollectEvent& e);
    Currencies::CurrencyData* currencyData();
    // The star's sound, a step up the major scale for each star of a sweep (stars collected less than
    // SWEEP_GAP apart), up to two octaves less a fourth.
    void PlayStarSound();

    static constexpr double SWEEP_GAP = 0.5;  // unscaled seconds

    Platform::Template starTemplate;
    Platform::Ref<Currencies::CurrencySystem> _CurrencySystem;
    std::shared_ptr<Currencies::CurrencyData> _currencyData;
    double lastStarTime = -SWEEP_GAP - 1.0;
    std::size_t sweepLength = 0;  // stars of the current sweep before this one
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot
