/*
 * Turns a saved index into a loaded level: SetLevel picks the level, SetLevelContoller finds the
 * controller it names, and LoadLevel hands over the level along with the controller used before.
 * Each step reads what the one before stored, so the order matters. A GameWonEvent moves the index
 * on but loads nothing; the next load picks the new index up.
 */
#include "flow/LevelSystem.h"

#include <typeinfo>

#include "flow/GameWonEvent.h"
#include "flow/LevelLoadedEvent.h"
#include "flow/LevelUnloadedEvent.h"
#include "framework/EventManager.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/TypeName.h"

namespace OrcaWorks::Systems {

namespace {
int LevelCount(const AllLevels* levels) { return levels != nullptr ? static_cast<int>(levels->Levels.size()) : 0; }
}  // namespace

void LevelSystem::SetDefaults() {
    BaseSystem<LevelSystem>::SetDefaults();
    currentLevelNumber = 1;
    highestLevelNumber = 1;
}

void LevelSystem::PostLoad() {
    BaseSystem<LevelSystem>::PostLoad();
    ClampToTheList();
}

void LevelSystem::SetAllLevels(std::shared_ptr<Systems::AllLevels> levels) {
    allLeves = std::move(levels);
    ClampToTheList();
}

// A list of 12 turns a saved 15 into 10, and a list of 8 turns it into 7. With no list or an empty
// one the index stays as saved, so that it can still be checked when the list arrives.
void LevelSystem::ClampToTheList() {
    const int count = LevelCount(allLeves.get());
    if (count > 0 && currentLevelNumber >= count)
        currentLevelNumber = LOOP_LEVEL_INDEX < count ? LOOP_LEVEL_INDEX : count - 1;
}

void LevelSystem::Initialize() {
    BaseSystem<LevelSystem>::Initialize();
    subscriptions.Add(this, &LevelSystem::OnGameWon);
}

void LevelSystem::DeInitialize() {
    StopAllRoutines();
    subscriptions.Clear();
    BaseSystem<LevelSystem>::DeInitialize();
}

void LevelSystem::DescribeSavedFields(SavedFieldList& fields) {
    fields.Add("Orca.Level.CurrentLevelNumber", currentLevelNumber);
    fields.Add("Orca.Level.HighestLevelNumber", highestLevelNumber);
}

void LevelSystem::SetLevelIndex(int levelIndex) {
    currentLevelNumber = levelIndex;
    highestLevelNumber = levelIndex;
}

void LevelSystem::SetCurrentLevelNumberViaID(const std::string& levelId) {
    // Set first, so an id that no level has leaves -1, which SetLevel later reports and replaces.
    currentLevelNumber = -1;
    const int count = LevelCount(allLeves.get());
    for (int i = 0; i < count; ++i) {
        const auto& level = allLeves->Levels[static_cast<std::size_t>(i)];
        if (level && level->ID() == levelId) {
            currentLevelNumber = i;
            return;
        }
    }
}

void LevelSystem::ConfigureAndLoadLevel() {
    SetLevel();
    SetLevelContoller();
    LoadLevel();
}

void LevelSystem::LevelLoaded(std::shared_ptr<ILevel> level, std::any levelRef) {
    EventManager::Send(LevelLoadedEvent::Create(std::move(level), std::move(levelRef)));
}

void LevelSystem::LevelUnLoaded() { EventManager::Send(LevelUnloadedEvent::Create()); }

void LevelSystem::SetLevel() {
    const int count = LevelCount(allLeves.get());
    if (currentLevelNumber < 0 || currentLevelNumber >= count) {
        Platform::Log::Error("CurrentLevel number is out of index of AllLevels.");
        currentLevelNumber = LOOP_LEVEL_INDEX;
    }
    // A list too short for the loop index has no level to fall back on: nothing is chosen then.
    currentLevel =
        currentLevelNumber < count ? allLeves->Levels[static_cast<std::size_t>(currentLevelNumber)] : nullptr;
}

void LevelSystem::SetLevelContoller() {
    // Kept before the search clears the current one: the new controller needs it to unload the old
    // level. With no level chosen the current one stays none and LoadLevel does nothing.
    previousLevelController = currentLevelController;
    currentLevelController = nullptr;
    if (!currentLevel) return;
    for (const auto& controller : levelControllers()) {
        ILevelController* candidate = controller.Get();
        // typeid on the object gives its own class, so a class derived from the named one does not
        // match.
        if (candidate != nullptr &&
            Platform::ShortTypeName(typeid(*candidate)) == currentLevel->LevelControllerType()) {
            currentLevelController = candidate;
            return;
        }
    }
}

void LevelSystem::LoadLevel() {
    if (ILevelController* controller = currentLevelController.Get())
        controller->LoadLevel(currentLevel, previousLevelController.Get());
}

void LevelSystem::IncreaseLevel() {
    // With 12 levels, index 10 goes to 11 and 11 goes back to 10, while the shown number keeps
    // rising.
    if (currentLevelNumber < LevelCount(allLeves.get()) - 1) {
        ++currentLevelNumber;
    } else {
        currentLevelNumber = LOOP_LEVEL_INDEX;
    }
    ++highestLevelNumber;
}

void LevelSystem::OnGameWon(const GameWonEvent& /*gameWon*/) { IncreaseLevel(); }

const std::vector<Platform::Ref<ILevelController>>& LevelSystem::levelControllers() {
    if (!levelControllersFound) {
        // Set before the search, so an empty result is kept too and controllers added later are
        // not found.
        levelControllersFound = true;
        std::vector<ILevelController*> found;
        GetGameObject().GetComponentsInChildren<ILevelController>(found);
        _levelControllers.assign(found.begin(), found.end());
    }
    return _levelControllers;
}

}  // namespace OrcaWorks::Systems
