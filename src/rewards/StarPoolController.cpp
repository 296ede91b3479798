/*
 * Hands out pooled stars and turns a collected one into gold, a note and a free pool entry. The
 * collect event arrives through the subscription made in Initialize, and its handler looks the
 * star up in the base pool's remembered list before paying. The note depends on state kept between
 * events: the time of the last star and the position reached in the scale.
 */
#include "rewards/StarPoolController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "audio/GameSoundNames.h"
#include "audio/SoundComponent.h"
#include "board/OrcaConstants.h"
#include "framework/Orca.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "rewards/CurrencyData.h"
#include "rewards/CurrencySystem.h"
#include "rewards/StarCollectEvent.h"

namespace OrcaWorks::TrailKnot {

Star* StarPoolController::Get(Platform::Vector3 position) {
    return Spawn(starTemplate, position, Platform::Quaternion::Identity());
}

void StarPoolController::Initialize() {
    BaseInGamePoolController::Initialize();
    subscriptions.Add(this, &StarPoolController::OnStarCollectEvent);
}

void StarPoolController::DeInitialize() {
    subscriptions.Clear();
    BaseInGamePoolController::DeInitialize();
}

void StarPoolController::OnStarCollectEvent(const StarCollectEvent& e) {
    Star* star = e.GetStar();
    const auto& spawned = SpawnedObjects();
    if (star == nullptr || std::find(spawned.begin(), spawned.end(), star) == spawned.end()) return;
    if (Currencies::CurrencyData* gold = currencyData())
        gold->AddCurrency(1, star->GetTransform().Position());
    else
        Platform::Log::Warning("There is no GOLD currency; the collected star adds nothing");
    // The payment reads the star's position, so the star goes back only afterwards.
    Despawn(star);
    PlayStarSound();
}

void StarPoolController::PlayStarSound() {
    auto* sound = GetGameObject().GetComponent<Systems::SoundComponent>();
    if (sound == nullptr) return;
    // Semitones above the clip's own pitch; the last step is just under the source's highest pitch (3).
    constexpr std::array<int, 12> SCALE = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19};
    const double now = Platform::Time::UnscaledTime();
    // The first star starts at 0 even at time 0, since lastStarTime begins at -1.5. The third of a
    // quick sweep gets index 2, four semitones, so pitch 2^(4/12), about 1.26. From the twelfth
    // star on the index stays at 11.
    sweepLength = now - lastStarTime < SWEEP_GAP ? std::min(sweepLength + 1, SCALE.size() - 1) : 0;
    lastStarTime = now;
    if (Platform::AudioSource* source = sound->Source())
        source->SetPitch(std::pow(2.0f, static_cast<float>(SCALE[sweepLength]) / 12.0f));
    sound->Play(Systems::GameSoundNames::STAR);
}

Currencies::CurrencyData* StarPoolController::currencyData() {
    // A failed lookup leaves the pointer empty, so the next star tries again.
    if (!_currencyData) {
        if (!_CurrencySystem) _CurrencySystem = Systems::Orca::GetSystem<Currencies::CurrencySystem>();
        if (_CurrencySystem) _currencyData = _CurrencySystem->GetCurrency(std::string(OrcaConstants::GOLD_CURRENCY));
    }
    return _currencyData.get();
}

}  // namespace OrcaWorks::TrailKnot
