// The one scene walk of a frame: what a camera sees of the loaded scenes and the canvases over it, as a command
// list for any painter.
#pragma once

#include "drawing/DrawList.h"

namespace OrcaWorks::Platform {
class Camera;
}

namespace OrcaWorks::Drawing {

class DrawListBuilder {
public:
    // A Screen::Width() x Screen::Height() frame: black, the camera's background over its pixel rect, the scene's
    // meshes, labels and bursts clipped to that rect (higher sorting order over lower, then the farther first,
    // then scene order), then the camera and world canvases and the overlays over the whole screen, in the
    // canvases' draw order. The camera's matrices are built once for the frame.
    static DrawList Build(const Platform::Camera& camera);
    // Build in two parts: the camera's background and the scene's meshes, labels and bursts, then the canvases
    // over them.
    static DrawList BuildScene(const Platform::Camera& camera);
    static void AddScreens(DrawList& list);
    // Only the overlays, over black: a screen with no camera.
    static DrawList BuildOverlays();
};

}  // namespace OrcaWorks::Drawing
