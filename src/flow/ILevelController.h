// A component that can load one kind of level.
#pragma once

#include <memory>

#include "flow/ILevel.h"
#include "platform/async/Routine.h"

namespace OrcaWorks::Systems {

class ILevelController {
public:
    virtual ~ILevelController() = default;

    // Loads `level`. `previousLevelController` loaded the level before (it may be this controller, or none
    // on the first load) and is asked to unload that level first.
    virtual void LoadLevel(std::shared_ptr<ILevel> level, ILevelController* previousLevelController) = 0;
    // What a level needs beyond its scene (for a normal level, its board), made once the scene is in.
    virtual Platform::Routine LoadLevelAssetsAndConfiguration() = 0;
    // Removes what LoadLevelAssetsAndConfiguration made, before the next level's scene loads.
    virtual Platform::Routine UnLoadLevelAssetsAndConfiguration() = 0;
};

}  // namespace OrcaWorks::Systems
