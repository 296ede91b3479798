// What draws a frame's command list: the CPU rasteriser, the window's GPU renderer, or a counter.
#pragma once

#include "drawing/DrawList.h"

namespace OrcaWorks::Drawing {

class Painter {
public:
    virtual ~Painter() = default;
    // Clears to the list's clear colour, then draws every command in order.
    virtual void Paint(const DrawList& list) = 0;
};

}  // namespace OrcaWorks::Drawing
