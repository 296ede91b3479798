/*
 * Fixes one scale and one centred rectangle up front, so mapping a window point is only a shift, a
 * division and a flip of y.
 */
#include "drawing/Letterbox.h"

#include <algorithm>

namespace OrcaWorks::Drawing {

using Platform::Vector2;

namespace {
Vector2 AtLeastOne(Vector2 size) { return {std::max(size.x, 1.0f), std::max(size.y, 1.0f)}; }
}  // namespace

Letterbox::Letterbox(Vector2 windowSize, Vector2 pictureSize_) : pictureSize(AtLeastOne(pictureSize_)) {
    const Vector2 window = AtLeastOne(windowSize);
    // The smaller ratio fits both sides: a 200 x 200 picture in a 1000 x 500 window gets 2.5, with
    // bars 250 wide left and right.
    scale = std::min(window.x / pictureSize.x, window.y / pictureSize.y);
    const Vector2 shown = pictureSize * scale;
    picture = Platform::Rect((window - shown) * 0.5f, shown);
}

Vector2 Letterbox::ToPicture(Vector2 windowPoint) const {
    const Vector2 fromTopLeft = (windowPoint - picture.Position()) / scale;
    const float x = std::clamp(fromTopLeft.x, 0.0f, pictureSize.x);
    const float y = std::clamp(pictureSize.y - fromTopLeft.y, 0.0f, pictureSize.y);
    return {x, y};
}

}  // namespace OrcaWorks::Drawing
