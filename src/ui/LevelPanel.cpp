/*
 * Writes the level system's highest level number and its successor into two texts, when enabled
 * and again on each level-loaded event.
 */
#include "ui/LevelPanel.h"

#include <string>

#include "flow/LevelLoadedEvent.h"
#include "flow/LevelSystem.h"
#include "framework/Orca.h"

namespace OrcaWorks::TrailKnot::UIs {

Systems::LevelSystem* LevelPanel::levelSystem() {
    // Looked up again on later calls for as long as the reference is empty.
    if (!_levelSystem) _levelSystem = Systems::Orca::GetSystem<Systems::LevelSystem>();
    return _levelSystem.Get();
}

void LevelPanel::OnEnabled() {
    subscriptions.Add(this, &LevelPanel::OnLevelLoaded);
    ShowNumbers();
}

void LevelPanel::OnDisabled() { subscriptions.Clear(); }

void LevelPanel::OnLevelLoaded(const Systems::LevelLoadedEvent&) { ShowNumbers(); }

void LevelPanel::ShowNumbers() {
    Systems::LevelSystem* levels = levelSystem();
    // Without a level system the texts keep what they show. A highest number of 7 gives "7" and
    // "8"; either text may be absent.
    if (levels == nullptr) return;
    const int highest = levels->HighestLevelNumber();
    if (Platform::Text* text = levelText.Get()) text->SetText(std::to_string(highest));
    if (Platform::Text* text = levelNextText.Get()) text->SetText(std::to_string(highest + 1));
}

}  // namespace OrcaWorks::TrailKnot::UIs
