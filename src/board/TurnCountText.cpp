/*
 * Writes the number, then runs a rise and a fade of equal length side by side, the end of the fade
 * destroying the label's object.
 */
#include "board/TurnCountText.h"

#include <string>

#include "platform/objects/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace OrcaWorks::TrailKnot::Characters {

void TurnCountText::Show(int count, Platform::Color color) {
    Platform::TextLabel3D* label = text.Get();
    // Without a label no tween starts, so nothing removes this object either.
    if (label == nullptr) return;
    label->SetText(std::to_string(count));
    label->SetTextColor(color);
    Platform::Tweens::MoveY(GetTransform(), moveDistance, duration).SetEase(moveEase);
    // The fade's callbacks hold their own reference instead of `this`.
    Platform::Ref<Platform::TextLabel3D> target = text;
    Platform::Tweens::To([target] { return target->TextColor().a; },
                         [target](float alpha) {
                             // Read afresh at each step, so only the alpha is replaced.
                             Platform::Color faded = target->TextColor();
                             faded.a = alpha;
                             target->SetTextColor(faded);
                         },
                         0.0f, duration)
        .SetEase(fadeEase)
        .SetTarget(label)
        .OnComplete([target] { Platform::DestroyObject(&target->GetGameObject()); });
}

}  // namespace OrcaWorks::TrailKnot::Characters
