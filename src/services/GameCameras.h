// The game's two cameras: the main camera, which looks straight down at the board and frames it, and the
// user-interface camera, for canvases drawn through a camera and effects started at a world object's screen
// spot; the latter looks at nothing of the board.
#pragma once

#include "platform/camera/Camera.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Systems {

class GameCameras {
public:
    static constexpr float CAMERA_HEIGHT = 30.0f;
    static constexpr float UI_CAMERA_DEPTH = 1000.0f;  // below the board, out of the main camera's sight
    static constexpr float FRAME_MARGIN = 1.15f;       // room around the board and the slots

    // Creates both cameras, tagged for the camera system; the main one over the world's origin.
    GameCameras();

    // The main camera; it lives as long as the scenes that hold it.
    Platform::Camera& Main() const { return *main.Get(); }

    // Frames the board and the slot area for the screen's aspect. The target groups queued behind the front one
    // wait off to the side and slide in one by one; framing them too would shrink the board with every group a
    // level has. Without anything drawn the camera stays where it is.
    void FrameBoard();

private:
    Platform::Ref<Platform::Camera> main;
};

}  // namespace OrcaWorks::Systems
