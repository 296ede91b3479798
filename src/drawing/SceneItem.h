// A shape, label or burst of the scene walk with what it sorts by: higher sorting order over lower, then the
// farther first.
#pragma once

#include "drawing/DrawList.h"

namespace OrcaWorks::Drawing {

struct SceneItem {
    int sortingOrder = 0;
    float depth = 0.0f;  // in front of the camera
    DrawList list;       // only its commands are used
};

}  // namespace OrcaWorks::Drawing
