// Where a user-interface rectangle sits on the screen.
#pragma once

#include "platform/camera/Camera.h"
#include "platform/math/Rect.h"
#include "platform/ui/RectTransform.h"

namespace OrcaWorks::Utility {

class RectExtensions {
public:
    RectExtensions() = delete;

    // The rectangle in screen pixels as `cam` sees it, from its projected bottom-left corner to its projected
    // top-right corner. With `cutDecimals` each projected corner is cut to whole pixels (toward zero) first.
    // The transform is not const because reading its world corners first brings its layout up to date.
    static Platform::Rect RectToScreenSpace(Platform::RectTransform& transform, const Platform::Camera& cam,
                                            bool cutDecimals = false);
};

}  // namespace OrcaWorks::Utility
