// A bomb carried by a character, which stays selectable: every move of another character counts it down, and a
// move that ends with nothing left makes it explode and loses the level. Once its character has set off from
// the board the bomb counts no more.
#pragma once

#include "elements/LevelElementBase.h"
#include "framework/EventSubscriptions.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/rendering/TextLabel3D.h"
#include "platform/tween/Easing.h"

namespace OrcaWorks::TrailKnot::Characters {
class CharacterMoveEvent;
}

namespace OrcaWorks::TrailKnot::LevelElements {

// What a template gives the bomb: its count, its visuals and the tuning of its swell.
struct BombParts {
    static constexpr int DEFAULT_TURN_COUNT = 10;

    int turnCount = DEFAULT_TURN_COUNT;  // moves before the explosion; at least 1
    Platform::Ref<Platform::TextLabel3D> countText;
    Platform::Ref<Platform::GameObject> bombModel;
    Platform::Ref<Platform::GameObject> particle;  // the explosion effect, inactive until then
    float scaleValue = 2.0f;                       // uniform scale of the final swell
    float scaleDuration = 0.5f;
    Platform::Easing scaleEase = Platform::Ease::InBack;
    float maxScaleValue = 1.5f;  // uniform scale reached as the count reaches zero
};

class Bomb : public LevelElementBase {
public:
    static constexpr float GROW_DURATION = 0.2f;
    static constexpr float PULSE_SCALE = 1.2f;
    static constexpr float PULSE_DURATION = 0.2f;
    static constexpr int URGENT_COUNT = 1;     // from this many moves left the count pulses and sounds urgent
    static constexpr float FAIL_DELAY = 0.5f;  // unscaled seconds from the end of the swell to the failed level
    // How far the shell takes on its carrier's colour: the colour reads, a little darker, with the carrier's
    // symbol, under the count.
    static constexpr float CARRIER_TINT_SHARE = 0.8f;

    // A turn count below 1 is raised to 1 with an error: it divides the swell step and the colour ratio.
    explicit Bomb(BombParts parts = {});

    int TurnCount() const { return turnCount; }
    int RemainingCount() const { return remainingCount; }
    bool IsExploded() const { return exploded; }
    bool IsCarrierGone() const { return carrierLeft; }
    float EachScaleValue() const { return eachScaleValue; }
    float CurrentScale() const { return currentScale; }

    // Vacated neighbours do not affect a bomb.
    void NeigborDestroyAction(Grids::GridElement* /*vacated*/) override {}
    // In force, the shell in its carrier's colour and symbol.
    void Show() override;

    // Shows the remaining count, white at the full count shading to red at zero; pulses from 1 down.
    void SetText();
    // Stops the board, swells, bursts and fails the level FAIL_DELAY unscaled seconds after the swell.
    void Explode();

protected:
    // Counting starts afresh from the current scale each time the bomb is shown.
    void OnEnabled() override;
    // Stops the count, every tween of the bomb and a failure still pending.
    void OnDisabled() override;

private:
    void OnCharacterMoveEvent(const Characters::CharacterMoveEvent& e);
    void CountDown();

    int turnCount;
    Platform::Ref<Platform::TextLabel3D> countText;
    Platform::Ref<Platform::GameObject> bombModel;
    Platform::Ref<Platform::GameObject> particle;
    float scaleValue;
    float scaleDuration;
    Platform::Easing scaleEase;
    float maxScaleValue;
    bool exploded = false;
    bool carrierLeft = false;  // its character has walked off the board
    int remainingCount = 0;
    float eachScaleValue = 0.0f;
    float currentScale = 0.0f;
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot::LevelElements
