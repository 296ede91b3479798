// One headless run of the game: the framework booted, the systems and the scene pieces a level needs, and one
// level loaded and brought to ready. Replays and the demo drive it frame by frame.
#pragma once

#include <cstdint>
#include <memory>

#include "flow/LevelData.h"
#include "platform/camera/Camera.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::TrailKnot::Grids {
class GridManager;
class GridElement;
}

namespace OrcaWorks::TrailKnot::App {

class GameSession {
public:
    // Boots the framework and starts loading `level` (the only level of the list); nothing runs until the
    // caller ticks the engine.
    GameSession(std::shared_ptr<Systems::LevelData> level, std::uint64_t seed);

    // Ticks until the level is ready to be played; false when it did not become ready in `maxSeconds`.
    bool RunUntilReady(double maxSeconds = 10.0);

    bool IsReady() const;
    bool IsWon() const;
    bool IsFailed() const;

    Platform::Camera& MainCamera() const { return *camera.Get(); }
    Grids::GridManager* Board() const;
    // The screen point (pixels, origin bottom-left) at the centre of a cell's character, or of the cell.
    Platform::Vector2 ScreenPointOfCell(const Grids::GridElement& cell) const;

private:
    void FrameCamera();

    std::shared_ptr<Systems::LevelData> level;
    Platform::Ref<Platform::Camera> camera;
};

}  // namespace OrcaWorks::TrailKnot::App
