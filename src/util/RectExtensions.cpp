/*
 * Projects a rectangle's world corners through a camera and spans a screen rectangle between two
 * opposite ones.
 */
#include "util/RectExtensions.h"

#include <array>
#include <cmath>

namespace OrcaWorks::Utility {

Platform::Rect RectExtensions::RectToScreenSpace(Platform::RectTransform& transform, const Platform::Camera& cam,
                                                 bool cutDecimals) {
    std::array<Platform::Vector3, 4> corners;  // bottom-left, top-left, top-right, bottom-right
    transform.GetWorldCorners(corners);
    for (Platform::Vector3& corner : corners) {
        corner = cam.WorldToScreenPoint(corner);
        if (cutDecimals) {
            // Cutting happens before the subtraction: edges at 10.9 and 20.1 give a width of 10,
            // not 9.
            corner.x = std::trunc(corner.x);
            corner.y = std::trunc(corner.y);
        }
    }
    const Platform::Vector2 bottomLeft{corners[0].x, corners[0].y};
    const Platform::Vector2 topRight{corners[2].x, corners[2].y};
    // Width or height turns negative when the projected corners swap sides.
    return {bottomLeft, topRight - bottomLeft};
}

}  // namespace OrcaWorks::Utility
