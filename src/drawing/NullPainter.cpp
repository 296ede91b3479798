/*
 * Tallies a frame's commands instead of drawing them; shape and glyph counts restart with each
 * Paint, frames accumulate.
 */
#include "drawing/NullPainter.h"

namespace OrcaWorks::Drawing {

void NullPainter::Paint(const DrawList& list) {
    ++frames;
    shapes = 0;
    glyphs = 0;
    for (const DrawCommand& command : list.commands) {
        if (command.kind == DrawCommand::Kind::Shape)
            ++shapes;
        else
            glyphs += command.glyphs.size();
    }
}

}  // namespace OrcaWorks::Drawing
