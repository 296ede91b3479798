// Level number texts: the level being played and the one after it.
#pragma once

#include "framework/EventSubscriptions.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"

namespace OrcaWorks::Systems {
class LevelLoadedEvent;
class LevelSystem;
}  // namespace OrcaWorks::Systems

namespace OrcaWorks::TrailKnot::UIs {

// Shows the level system's highest level number and the next one on every level load while enabled, and also
// when it is enabled, so a screen shown before the first load of a run (the main menu) names the level to come.
class LevelPanel : public Platform::Component {
public:
    LevelPanel(Platform::Ref<Platform::Text> levelText, Platform::Ref<Platform::Text> levelNextText)
        : levelText(std::move(levelText)), levelNextText(std::move(levelNextText)) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnLevelLoaded(const Systems::LevelLoadedEvent& e);
    void ShowNumbers();
    Systems::LevelSystem* levelSystem();

    Platform::Ref<Platform::Text> levelText;
    Platform::Ref<Platform::Text> levelNextText;
    Platform::Ref<Systems::LevelSystem> _levelSystem;
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot::UIs
