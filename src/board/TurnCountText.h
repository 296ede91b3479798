// A floating number label that rises to a fixed height while fading out, then removes itself.
#pragma once

#include <utility>

#include "platform/math/Color.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/rendering/TextLabel3D.h"
#include "platform/tween/Ease.h"

namespace OrcaWorks::TrailKnot::Characters {

class TurnCountText : public Platform::Component {
public:
    explicit TurnCountText(Platform::Ref<Platform::TextLabel3D> text = {}) : text(std::move(text)) {}

    // Shows `count` in `color`; the label's object is destroyed once the fade has finished.
    void Show(int count, Platform::Color color);

    Platform::Ref<Platform::TextLabel3D> text;
    float duration = 0.5f;
    Platform::Ease fadeEase = Platform::Ease::InExpo;
    Platform::Ease moveEase = Platform::Ease::InQuad;
    float moveDistance = 1.0f;  // the world height the label rises to
};

}  // namespace OrcaWorks::TrailKnot::Characters
