// Pointer hits on the user interface: which graphics lie under a screen point, topmost first.
#pragma once

#include <vector>

#include "platform/math/Vector2.h"

namespace OrcaWorks::Platform {

class Graphic;
class Selectable;

// A graphic is hit when it is active and enabled, a raycast target, not below a canvas group that lets hits
// through, below an active root canvas, and its rectangle (seen through the canvas's event camera) covers the
// point. Group alpha and interactable flags play no part: a faded or disabled window still covers what is
// behind it. Topmost means drawn last: root canvases in draw order, and within one, hierarchy order (a child over
// its parent, a later sibling over an earlier one).
class UIRaycaster {
public:
    // Screen points are pixels with the origin at the bottom-left, y up.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
    // The topmost graphic hit, or null.
    static Graphic* Raycast(Vector2 screenPoint);
    // Whether the point is over a control: any graphic takes the hit, so the pointer is not meant for the world.
    static bool IsPointerOverControl(Vector2 screenPoint);
    // The control a pointer at the point would press: the nearest active, enabled control at or above the topmost
    // graphic hit; null when nothing is hit or the topmost graphic belongs to no control.
    static Selectable* ControlAt(Vector2 screenPoint);
};

}  // namespace OrcaWorks::Platform
