// Knows the levels in play order, which one is played next and the number the player sees; chooses the
// controller that loads a level and advances to the next level when a game is won.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "flow/ILevelSystem.h"
#include "framework/BaseSystem.h"
#include "framework/EventSubscriptions.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Systems {

class GameWonEvent;

class LevelSystem : public BaseSystem<LevelSystem>, public ILevelSystem {
public:
    // Where play continues after the last level.
    static constexpr int LOOP_LEVEL_INDEX = 10;

    // Configuration, read when levels are chosen. A saved index past the list is clamped (ClampToTheList).
    void SetAllLevels(std::shared_ptr<Systems::AllLevels> levels);

    const Systems::AllLevels* AllLevels() const override { return allLeves.get(); }
    int CurrentLevelNumber() const override { return currentLevelNumber; }
    void SetCurrentLevelNumber(int levelNumber) override { currentLevelNumber = levelNumber; }
    int HighestLevelNumber() const override { return highestLevelNumber; }
    std::shared_ptr<ILevel> CurrentLevel() const override { return currentLevel; }
    ILevelController* CurrentLevelController() const override { return currentLevelController.Get(); }
    bool IsLevelReady() const override { return false; }
    void SetLevelIndex(int levelIndex) override;
    void SetCurrentLevelNumberViaID(const std::string& levelId) override;
    void ConfigureAndLoadLevel() override;
    void LevelLoaded(std::shared_ptr<ILevel> level, std::any levelRef) override;
    void LevelUnLoaded() override;

    // Chooses the level at the current index. An index outside the list is reported and replaced by
    // LOOP_LEVEL_INDEX; when that is outside the list too, no level is chosen.
    virtual void SetLevel();
    // Chooses the controller whose class is exactly the one the level names, or none.
    void SetLevelContoller();
    // Has the chosen controller load the chosen level; nothing without a controller.
    void LoadLevel();
    // Advances past the level just won: the next index, or LOOP_LEVEL_INDEX after the last level.
    void IncreaseLevel();

    void SetDefaults() override;
    void PostLoad() override;
    void Initialize() override;
    void DeInitialize() override;

protected:
    void DescribeSavedFields(SavedFieldList& fields) override;

private:
    void OnGameWon(const GameWonEvent& gameWon);
    // An index saved with a longer list goes on where play goes on past the last level: LOOP_LEVEL_INDEX, or the
    // last level of a list too short for it. Run whenever the list or the saved values arrive, whichever is last.
    void ClampToTheList();
    // The controllers on this system's object and below it, found on first use.
    const std::vector<Platform::Ref<ILevelController>>& levelControllers();

    std::shared_ptr<Systems::AllLevels> allLeves;
    int currentLevelNumber = 1;
    int highestLevelNumber = 1;
    std::vector<Platform::Ref<ILevelController>> _levelControllers;
    bool levelControllersFound = false;
    Platform::Ref<ILevelController> currentLevelController;
    Platform::Ref<ILevelController> previousLevelController;
    std::shared_ptr<ILevel> currentLevel;
    EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::Systems
