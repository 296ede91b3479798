#include "frontend/WindowPainter.h"

namespace OrcaWorks::Frontend {

void WindowPainter::Paint(const Drawing::DrawList& list) { showedNew = window.Present(list); }

}  // namespace OrcaWorks::Frontend
