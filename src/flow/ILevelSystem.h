// What the level system offers other parts: the level list, the level numbers and the level loads.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "flow/AllLevels.h"
#include "flow/ILevel.h"
#include "flow/ILevelController.h"

namespace OrcaWorks::Systems {

class ILevelSystem {
public:
    virtual ~ILevelSystem() = default;

    // None when no level list is configured.
    virtual const Systems::AllLevels* AllLevels() const = 0;
    // The index in the level list of the level to play next.
    virtual int CurrentLevelNumber() const = 0;
    virtual void SetCurrentLevelNumber(int levelNumber) = 0;
    // The number the player sees: 1 plus the games won.
    virtual int HighestLevelNumber() const = 0;
    virtual std::shared_ptr<ILevel> CurrentLevel() const = 0;
    virtual ILevelController* CurrentLevelController() const = 0;
    // Always false: nothing marks a level as ready.
    virtual bool IsLevelReady() const = 0;
    // Sets both the index and the shown number.
    virtual void SetLevelIndex(int levelIndex) = 0;
    // The index becomes that of the first level with exactly this id, or -1 when no level has it.
    virtual void SetCurrentLevelNumberViaID(const std::string& levelId) = 0;
    // Chooses the level and its controller, then has the controller load it.
    virtual void ConfigureAndLoadLevel() = 0;
    // Announce a finished load and unload (LevelLoadedEvent, LevelUnloadedEvent).
    virtual void LevelLoaded(std::shared_ptr<ILevel> level, std::any levelRef) = 0;
    virtual void LevelUnLoaded() = 0;
};

}  // namespace OrcaWorks::Systems
