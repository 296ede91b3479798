// Where two frames of the same screen differ, for a back end that can redraw part of its picture: the bounds of
// every command that is not the same in both, as it was and as it is, grown by what a painter draws past a
// command's points (the soft rim, a glyph's extent around its pen).
#pragma once

#include <optional>

#include "drawing/DrawList.h"

namespace OrcaWorks::Drawing {

class ChangedArea {
public:
    // Screen pixels round everything drawn differently in `after` than in `before`, clipped to the screen; none
    // when they are the same. The whole screen when they are not frames of the same screen (size, clear colour).
    static std::optional<Rect> Between(const DrawList& before, const DrawList& after);
    // What `command` may cover, its clip aside.
    static Rect Bounds(const DrawCommand& command);
};

}  // namespace OrcaWorks::Drawing
