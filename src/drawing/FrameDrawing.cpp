#include "drawing/FrameDrawing.h"

#include "drawing/DrawListBuilder.h"
#include "platform/engine/Engine.h"

namespace OrcaWorks::Drawing {

const DrawList& FrameDrawing::Build(const Platform::Camera& camera) {
    if (SceneIsCurrent(camera)) {
        frame.commands.resize(sceneCommands);
        frame.movesWithTime = sceneMovesWithTime;
    } else {
        frame = DrawListBuilder::BuildScene(camera);
        sceneCommands = frame.commands.size();
        sceneMovesWithTime = frame.movesWithTime;
        sceneCamera = &camera;
        sceneRevision = Platform::Engine::Current().SceneDrawnRevision();
    }
    DrawListBuilder::AddScreens(frame);
    return frame;
}

bool FrameDrawing::SceneIsCurrent(const Platform::Camera& camera) const {
    // A burst in flight changes with time alone; a new screen size is counted as a change of the scene.
    return sceneCamera == &camera && !sceneMovesWithTime &&
           sceneRevision == Platform::Engine::Current().SceneDrawnRevision();
}

}  // namespace OrcaWorks::Drawing
