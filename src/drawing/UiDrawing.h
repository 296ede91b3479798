// A user-interface tree as draw commands.
#pragma once

#include "drawing/DrawList.h"

namespace OrcaWorks::Platform {
class Canvas;
}

namespace OrcaWorks::Drawing {

// Draws a root canvas and every active object below it, depth first in child order, each object's graphics
// before its children:
// - an image as its picture from the vector picture library (an empty or unknown sprite: a plain rectangle),
//   tinted by its colour, fitted square inside its rectangle when it preserves its aspect, and cut to its fill
//   amount from the left, from the bottom or clockwise from the top;
// - a text in the game's font, FontSize canvas units a line, aligned in its rectangle, broken between words and
//   made smaller when it does not fit.
// Colours are faded by the canvas groups above each graphic. An overlay canvas's world is the screen in pixels;
// a camera or world canvas is seen through its camera (a camera canvas without one is drawn as an overlay).
void DrawCanvas(DrawList& list, const Platform::Canvas& canvas, Rect clip);

}  // namespace OrcaWorks::Drawing
