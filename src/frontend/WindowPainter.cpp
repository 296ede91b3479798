/*
 * Hands each list to the window, then keeps the share drawn.
 */
#include "frontend/WindowPainter.h"

namespace OrcaWorks::Frontend {

void WindowPainter::Paint(const Drawing::DrawList& list) {
    window.Present(list);
    drawnShare = window.DrawnShare();
}

}  // namespace OrcaWorks::Frontend
