// A camera's frames one after another, as DrawListBuilder::Build makes them, for a front end that draws every
// frame that changed: while only the screens change (a tutorial's hand, a button's pulse) the scene's commands of
// the last frame are kept and only the canvases are walked again.
#pragma once

#include <cstddef>
#include <cstdint>

#include "drawing/DrawList.h"

namespace OrcaWorks::Platform {
class Camera;
}

namespace OrcaWorks::Drawing {

class FrameDrawing {
public:
    // The frame as it stands: the same commands as DrawListBuilder::Build(camera). Valid until the next call.
    const DrawList& Build(const Platform::Camera& camera);

private:
    // Whether the scene's part of `frame` still shows the scene as `camera` sees it.
    bool SceneIsCurrent(const Platform::Camera& camera) const;

    DrawList frame;
    std::size_t sceneCommands = 0;  // the scene's part of `frame`, at its start
    bool sceneMovesWithTime = false;
    const Platform::Camera* sceneCamera = nullptr;  // what that part was built for
    std::uint64_t sceneRevision = 0;
};

}  // namespace OrcaWorks::Drawing
