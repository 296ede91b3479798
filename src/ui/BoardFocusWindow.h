// The ring that shows which of the board's characters or stars the keys or a controller would tap. Nothing in
// it takes a touch. Its ring is the window's first child.
#pragma once

#include <optional>

#include "platform/math/Vector2.h"
#include "ui/BaseWindow.h"

namespace OrcaWorks::TrailKnot::UIs {

class BoardFocusWindow : public UI::BaseWindow {
public:
    // Centres the ring on `screenPoint` (pixels, origin bottom-left) at `diameter` pixels; none hides it.
    void MarkAt(std::optional<Platform::Vector2> screenPoint, float diameter);
};

}  // namespace OrcaWorks::TrailKnot::UIs
