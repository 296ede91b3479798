// Where a picture of fixed aspect sits in a window of another shape, and which picture point a window point is.
#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace OrcaWorks::Drawing {

// The picture is scaled to fit the window whole and centred; the rest of the window is bars, left and right or
// above and below. Window points count from the top-left corner with y down, as windows do; picture points
// count from the bottom-left corner with y up, as the engine's screen does.
class Letterbox {
public:
    // Sizes in pixels; a dimension below one pixel counts as one, so the mapping stays finite.
    Letterbox(Platform::Vector2 windowSize, Platform::Vector2 pictureSize);

    // The picture's place in the window: x and y are its top-left corner in window points.
    Platform::Rect PictureRect() const { return picture; }
    bool Contains(Platform::Vector2 windowPoint) const { return picture.Contains(windowPoint); }
    // The picture point under `windowPoint`. A point in the bars is clamped to the picture's nearest edge, so a
    // drag that leaves the picture still ends on it.
    Platform::Vector2 ToPicture(Platform::Vector2 windowPoint) const;

private:
    Platform::Rect picture;
    Platform::Vector2 pictureSize;
    float scale = 1.0f;  // window pixels per picture pixel
};

}  // namespace OrcaWorks::Drawing
