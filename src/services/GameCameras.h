// The game's two cameras: the main camera, which looks straight down at the board and frames it, and the
// user-interface camera, for canvases drawn through a camera and effects started at a world object's screen
// spot; the latter looks at nothing of the board.
#pragma once

#include "platform/camera/Camera.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Systems {

class GameCameras {
public:
    static constexpr float CAMERA_HEIGHT = 30.0f;
    static constexpr float UI_CAMERA_DEPTH = 1000.0f;  // below the board, out of the main camera's sight
    // Room around what is framed, in cells from the centres of the pieces drawn: half a cell, and across a
    // little more for the outlines of the pieces and some air at the screen's sides.
    static constexpr Platform::Vector2 FRAME_ROOM{0.75f, 0.5f};
    // Bands of the screen kept free of the level, in canvas units (1920 for the screen's height): the HUD above
    // (level, gold, buttons and the countdown end above this line of the safe area) and the tutorial's hint
    // below, which stands under the board.
    static constexpr float HUD_BAND = 280.0f;
    static constexpr float HINT_BAND = 180.0f;
    // A board cell stays at least this wide, in canvas units: 44 points on the default window (which shows the
    // canvas at half size), a fingertip.
    static constexpr float MIN_CELL_WIDTH = 88.0f;

    // Creates both cameras, tagged for the camera system; the main one over the world's origin.
    GameCameras();

    // The main camera; it lives as long as the scenes that hold it.
    Platform::Camera& Main() const { return *main.Get(); }

    // Frames the board, the slot area, the front target group and the next one between the HUD and the hint,
    // centred on the board's columns, as large as they fit. The groups queued further back wait off screen;
    // framing them too would shrink the board with every group a level has. What stands beside the board (a
    // drone's resting place) is framed too unless that would make a cell narrower than MIN_CELL_WIDTH; the board
    // and the slots are always framed whole. Without anything drawn the camera stays where it is.
    void FrameBoard();

    // Pixels per world unit at which FrameBoard frames what spans `halfWidth` either side of the board's middle
    // column and `depth` along z (between the centres of the pieces drawn; `cell` the board's cell size) on the
    // default screen: for a layout chosen before there is a screen, the same on every window.
    static float DefaultScreenScale(float halfWidth, float depth, Platform::Vector2 cell);

private:
    Platform::Ref<Platform::Camera> main;
};

}  // namespace OrcaWorks::Systems
