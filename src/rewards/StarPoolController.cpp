/*
 * Hands out stars and turns each collect event into one gold before putting the star back. Events
 * arrive only between Initialize and DeInitialize, which register and unregister the same handler.
 */
#include "rewards/StarPoolController.h"

#include <algorithm>
#include <string>

#include "board/OrcaConstants.h"
#include "framework/EventManager.h"
#include "framework/Orca.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "rewards/CurrencyData.h"
#include "rewards/CurrencySystem.h"
#include "rewards/StarCollectEvent.h"

namespace OrcaWorks::TrailKnot {

using Systems::EventManager;

Star* StarPoolController::Get(Platform::Vector3 position) {
    return Spawn(starTemplate, position, Platform::Quaternion::Identity());
}

void StarPoolController::Initialize() {
    BaseInGamePoolController::Initialize();
    EventManager::RegisterHandler<StarCollectEvent>(this, &StarPoolController::OnStarCollectEvent);
}

void StarPoolController::DeInitialize() {
    EventManager::UnregisterHandler<StarCollectEvent>(this, &StarPoolController::OnStarCollectEvent);
    BaseInGamePoolController::DeInitialize();
}

void StarPoolController::OnStarCollectEvent(const StarCollectEvent& e) {
    Star* star = e.GetStar();
    const auto& spawned = SpawnedObjects();
    // The pointer is only compared with the spawned list, so a star from elsewhere is ignored too.
    if (star == nullptr || std::find(spawned.begin(), spawned.end(), star) == spawned.end()) return;
    if (Currencies::CurrencyData* gold = currencyData())
        gold->AddCurrency(1, star->GetTransform().Position());
    else
        Platform::Log::Warning("There is no GOLD currency; the collected star adds nothing");
    // Comes last because the gold's start position is read from the star above; it also runs when
    // no gold currency was found.
    Despawn(star);
}

Currencies::CurrencyData* StarPoolController::currencyData() {
    // Only a successful lookup is kept: while the system or the currency is missing, the next
    // collected star tries again.
    if (!_currencyData) {
        if (!_CurrencySystem) _CurrencySystem = Systems::Orca::GetSystem<Currencies::CurrencySystem>();
        if (_CurrencySystem) _currencyData = _CurrencySystem->GetCurrency(std::string(OrcaConstants::GOLD_CURRENCY));
    }
    return _currencyData.get();
}

}  // namespace OrcaWorks::TrailKnot
