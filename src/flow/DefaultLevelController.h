// Loads normal levels: unloads the previous board, copies the level's template at the world origin and
// reports the level as loaded, which moves the game to ready.
//
// This controller loads without the loading curtain; the curtain joins when the window framework has it.
#pragma once

#include <memory>

#include "flow/ILevelController.h"
#include "flow/LevelData.h"
#include "platform/async/Routine.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Systems {

class DefaultLevelController : public Platform::Component, public ILevelController {
public:
    // `level` must be a LevelData; another kind is refused with an error. A load still under way is cancelled
    // first and its board removed: the level asked for last is the one that loads.
    void LoadLevel(std::shared_ptr<ILevel> level, ILevelController* previousLevelController) override;

    // The board copy of the level this controller loaded last, or none.
    Platform::GameObject* InstantiatedLevel() const { return instantiatedLevel.Get(); }
    std::shared_ptr<LevelData> CurrentLevel() const { return currentLevel; }

    // Destroys the spawned board and returns every pooled in-game object.
    void UnloadLevel();

private:
    Platform::Routine LoadLevelRoutine(DefaultLevelController* previous);

    std::shared_ptr<LevelData> currentLevel;
    Platform::Ref<Platform::GameObject> instantiatedLevel;
    Platform::RoutineHandle loadRoutine;
    bool isLoading = false;  // from LoadLevel until the level has been reported as loaded
};

}  // namespace OrcaWorks::Systems
