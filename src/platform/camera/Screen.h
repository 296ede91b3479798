// The logical screen the cameras map onto: its size in pixels and the safe area, origin at the bottom-left.
#pragma once

#include "platform/math/Rect.h"

namespace OrcaWorks::Platform {

// The values belong to the running engine, so an engine reset brings back the default portrait screen.
class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;

    static int Width();
    static int Height();
    // Sizes below one pixel count as one, so that aspect ratios stay finite. The safe area becomes the
    // whole screen.
    static void SetSize(int width, int height);

    // The part of the screen not covered by notches and rounded corners, in pixels.
    static Rect SafeArea();
    // Clipped to the screen.
    static void SetSafeArea(Rect area);
};

}  // namespace OrcaWorks::Platform
