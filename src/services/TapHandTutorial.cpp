/*
 * Shows a hand tapping a character that can move now and keeps the hint line clear of the board.
 * OnPreAppear works once per showing: it picks the hint text, places that line, then moves the
 * hand and the ring to the point MovableCharacterPoint chooses from the live board.
 * PlayTutorialAnimation then builds one round of tweens and, as the round completes, calls itself
 * for the next. The template's places and text are kept at the first showing that reaches them, so
 * later showings start from these and not from what an earlier one left.
 */
#include "services/TapHandTutorial.h"

#include <cmath>
#include <tuple>

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "board/Snake.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "slots/SlotsHandler.h"
#include "slots/TargetSlotsHandler.h"

namespace OrcaWorks::Systems {

using namespace Platform;

TapHandTutorial::TapHandTutorial(Ref<UIImage> handImage, Ref<UIImage> tapImage, Ref<RectTransform> textRect,
                                 Ref<Text> text)
    : BaseHandTutorial(std::move(handImage), std::move(textRect), std::move(text)), tapImage(std::move(tapImage)) {
    // The parameter has the member's name and is already moved from, so the member is read through
    // `this`.
    if (UIImage* ring = this->tapImage.Get()) tapRect = &ring->Rectangle();
}

void TapHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    // At scale zero the ring can't be seen until the animation spreads it.
    if (RectTransform* ring = tapRect.Get()) ring->GetTransform().SetLocalScale(Vector3::Zero());
}

// Without the hand, the ring or the own rectangle nothing is changed, the hint included. With no
// character to point at, both pictures go back to their kept places, as an earlier showing may
// have moved them.
void TapHandTutorial::OnPreAppear() {
    BaseHandTutorial::OnPreAppear();
    RectTransform* hand = HandRect();
    RectTransform* ring = tapRect.Get();
    RectTransform* own = Rectangle();
    if (hand == nullptr || ring == nullptr || own == nullptr) return;
    if (!handHome) handHome = hand->AnchoredPosition();
    if (!ringHome) ringHome = ring->AnchoredPosition();
    if (Text* hint = HintText()) {
        // Kept only once: on a later showing the text may already be BASE_HINT.
        if (!templateHint) templateHint = hint->GetText();
        hint->SetText(IsBaseBoard() ? BASE_HINT : *templateHint);
    }
    PlaceHintBelowBoard(*own);
    const std::optional<Vector2> target = MovableCharacterPoint();
    if (!target) {
        hand->SetAnchoredPosition(*handHome);
        ring->SetAnchoredPosition(*ringHome);
        return;
    }
    // The tutorial's own rectangle is an overlay in screen pixels; both pictures hang from its centre.
    own->SetAnchoredPosition(Vector2::Zero());
    // Converted after the overlay is centred, since the result is relative to where the overlay
    // stands; moving it afterwards would carry both pictures off the character.
    const Vector3 local = own->GetTransform().InverseTransformPoint(Vector3(target->x, target->y, 0.0f));
    hand->SetAnchoredPosition({local.x, local.y});
    ring->SetAnchoredPosition({local.x, local.y});
}

void TapHandTutorial::PlaceHintBelowBoard(RectTransform& own) {
    RectTransform* hint = HintRect();
    if (hint == nullptr) return;
    if (!hintHome) hintHome = hint->AnchoredPosition();
    // Back to the template's place before measuring, so that shifts don't add up from showing to
    // showing.
    hint->SetAnchoredPosition(*hintHome);
    const std::optional<float> bottom = BoardBottom();
    if (!bottom) return;
    // Where the line's top edge would be, in screen pixels, and how far it must go down to clear the board.
    const float scale = own.GetTransform().LossyScale().y;
    const float top = hint->GetTransform().Position().y + 0.5f * hint->SizeDelta().y * scale;
    // In pixels, while the anchored position counts in local units, hence the division by the
    // scale. With the board's bottom at 500, the line's top at 520 and a scale of 0.5, the excess
    // is 520 - 470 = 50 pixels and the line goes down by 100 units. A line already low enough
    // isn't moved.
    const float over = top - (*bottom - HINT_GAP);
    if (over > 0.0f) hint->SetAnchoredPosition({hintHome->x, hintHome->y - over / scale});
}

std::optional<float> TapHandTutorial::BoardBottom() {
    const auto* board = Engine::Current().Scenes().FindComponent<TrailKnot::Grids::GridManager>();
    const Camera* camera = Camera::Main();
    if (board == nullptr || camera == nullptr) return std::nullopt;
    std::optional<float> lowest;
    const float halfCell = 0.5f * board->GetGridScaleSize().y;
    for (const auto& [at, ref] : board->GetGridElements()) {
        const TrailKnot::Grids::GridElement* cell = ref.Get();
        if (cell == nullptr) continue;
        const Vector3 centre = cell->GetTransform().Position();
        // The board lies in x and z, so a cell's lower edge on the screen is half a cell towards
        // -z from its centre.
        const float y = camera->WorldToScreenPoint(centre - Vector3(0.0f, 0.0f, halfCell)).y;
        if (!lowest || y < *lowest) lowest = y;
    }
    return lowest;
}

// A single snake makes the answer false, and so does a board without characters.
bool TapHandTutorial::IsBaseBoard() {
    const auto* board = Engine::Current().Scenes().FindComponent<TrailKnot::Grids::GridManager>();
    if (board == nullptr) return false;
    bool anyCharacter = false;
    for (const auto& [at, ref] : board->GetGridElements()) {
        const TrailKnot::Grids::GridElement* cell = ref.Get();
        const TrailKnot::Characters::Character* character = cell != nullptr ? cell->GetCharacter() : nullptr;
        if (character == nullptr) continue;
        if (dynamic_cast<const TrailKnot::Characters::Snake*>(character) != nullptr) return false;
        anyCharacter = true;
    }
    return anyCharacter;
}

std::optional<Vector2> TapHandTutorial::MovableCharacterPoint() {
    const auto* board = Engine::Current().Scenes().FindComponent<TrailKnot::Grids::GridManager>();
    const Camera* camera = Camera::Main();
    if (board == nullptr || camera == nullptr) return std::nullopt;
    const TrailKnot::Slots::SlotsHandler* slots = board->GetSlotsHandler();
    const TrailKnot::Slots::TargetSlotsHandler* group = slots != nullptr ? slots->GetTargetSlotsHandler() : nullptr;
    const TrailKnot::Grids::GridElement* best = nullptr;
    // Ranked by: goes to the current group, nearest the top row, nearest the middle column.
    const auto rank = [board, group](const TrailKnot::Grids::GridElement& cell) {
        const bool intoGroup = group != nullptr && cell.CharacterType() == group->CharacterType();
        const float fromMiddle = std::abs(static_cast<float>(cell.gridX()) - 0.5f * (board->GetGridSize().x - 1));
        // Tuples compare from left to right and the smallest wins; `!intoGroup` is false, thus
        // smaller, for a fitting character. On a grid 5 wide and 6 high, cell (1, 5) gives row 0
        // and distance 1, cell (2, 4) row 1 and distance 0: if both fit the group, the first wins
        // by its row.
        return std::tuple(!intoGroup, board->GetGridSize().y - 1 - cell.gridY(), fromMiddle);
    };
    for (const auto& [at, ref] : board->GetGridElements()) {
        const TrailKnot::Grids::GridElement* cell = ref.Get();
        // The character is asked for its path only after the cell has passed IsSelectAvailable.
        if (cell == nullptr || !cell->IsSelectAvailable() || !cell->GetCharacter()->IsPathAvailable()) continue;
        // Strictly less, so among equals the cell met first stays.
        if (best == nullptr || rank(*cell) < rank(*best)) best = cell;
    }
    if (best == nullptr) return std::nullopt;
    const Vector3 screen = camera->WorldToScreenPoint(best->TapPoint());
    return Vector2(screen.x, screen.y);
}

// Each round stops the running tweens and hides the ring before it builds its own sequence.
void TapHandTutorial::PlayTutorialAnimation(bool isFirst) {
    RectTransform* hand = HandRect();
    UIImage* handPicture = HandImage();
    RectTransform* ring = tapRect.Get();
    UIImage* ringPicture = tapImage.Get();
    RectTransform* own = Rectangle();
    if (hand == nullptr || handPicture == nullptr || ring == nullptr || ringPicture == nullptr || own == nullptr)
        return;
    StopTweens();
    ring->GetTransform().SetLocalScale(Vector3::Zero());

    // The callbacks hold this reference and test it, as they may run when the tutorial no longer
    // exists.
    Ref<TapHandTutorial> self(this);
    TweenSequence round = Tweens::CreateSequence();
    if (!isFirst) {
        // Back to the middle; where it already is, this is the pause between rounds.
        Ref<RectTransform> placed(own);
        round.Append(Tweens::To([placed] { return placed ? placed->AnchoredPosition() : Vector2{}; },
                                [placed](Vector2 position) {
                                    if (RectTransform* r = placed.Get()) r->SetAnchoredPosition(position);
                                },
                                Vector2{0.0f, 0.0f}, delayBetweenLoops));
    }
    round.Append(FadeImage(*handPicture, 1.0f, FADE_TIME));
    // The ring's fade-in starts once the hand is fully pressed; being started from the callback,
    // it adds nothing to the round's length.
    round.Append(Tweens::Scale(hand->GetTransform(), PRESSED_SCALE, duration).SetEase(ease).OnComplete([self] {
        if (TapHandTutorial* tutorial = self.Get(); tutorial != nullptr && tutorial->TapImage() != nullptr)
            tutorial->FadeImage(*tutorial->TapImage(), 1.0f, FADE_TIME);
    }));
    round.Append(Tweens::Scale(hand->GetTransform(), 1.0f, duration).SetEase(ease));
    // Joined, so the ring spreads while the hand lifts. With a duration of 0.5 it is full after
    // 0.4 and faded out at 0.65, before the hand's own fade ends at 0.75.
    round.Join(Tweens::Scale(ring->GetTransform(), 1.0f, RING_SCALE_SHARE * duration).SetEase(ease).OnComplete([self] {
        if (TapHandTutorial* tutorial = self.Get(); tutorial != nullptr && tutorial->TapImage() != nullptr)
            tutorial->FadeImage(*tutorial->TapImage(), 0.0f, RING_FADE_OUT);
    }));
    round.Append(FadeImage(*handPicture, 0.0f, HAND_FADE_OUT));
    round.SetId(TweenKey(hand));
    round.SetTarget(static_cast<Object*>(hand));
    // Started anew rather than looped, because later rounds begin with the pause that the first
    // one skips.
    round.OnComplete([self] {
        if (TapHandTutorial* tutorial = self.Get()) tutorial->PlayTutorialAnimation(false);
    });
}

}  // namespace OrcaWorks::Systems
