/*
 * Exercises a level number panel, a play button and a press animation on bare game objects,
 * without templates. The level system from the registry is the shared state: the tests set its
 * index or level list first, then act on the component and read labels, flags or scale. Activation
 * matters as much as events here, since showing an object again refreshes the panel and re-arms
 * the play button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "flow/AllLevels.h"
#include "flow/LevelLoadedEvent.h"
#include "flow/LevelSystem.h"
#include "framework/EventManager.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/FrameworkTest.h"
#include "ui/AnimatedButton.h"
#include "ui/LevelPanel.h"
#include "ui/PlayButton.h"

namespace OrcaWorks::TrailKnot::UIs {
namespace {

using namespace Platform;

class LevelButtonsTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        levels = Systems::Orca::GetSystem<Systems::LevelSystem>();
    }
    Systems::LevelSystem* levels = nullptr;
};

TEST_F(LevelButtonsTest, LevelPanelShowsTheHighestNumberAndTheNextOnLoadsAndWhenShown) {
    levels->SetLevelIndex(12);
    GameObject* panel = GameObject::Create("Panel");
    Text* number = GameObject::CreateChild("Number", *panel)->AddComponent<Text>();
    Text* next = GameObject::CreateChild("Next", *panel)->AddComponent<Text>();
    panel->AddComponent<LevelPanel>(Ref<Text>(number), Ref<Text>(next));
    EXPECT_EQ(number->GetText(), "12");
    EXPECT_EQ(next->GetText(), "13");

    // The index changes and the event goes out while the panel is hidden, so the 40 read later can
    // come only from showing it.
    panel->SetActive(false);
    levels->SetLevelIndex(40);  // past any level list: the shown number counts on
    Systems::EventManager::Send(Systems::LevelLoadedEvent::Create(nullptr, {}));
    EXPECT_EQ(number->GetText(), "12") << "a hidden panel does not listen";
    panel->SetActive(true);
    EXPECT_EQ(number->GetText(), "40");
    EXPECT_EQ(next->GetText(), "41");
}

TEST_F(LevelButtonsTest, PlayButtonWorksOncePerStayOnTheMenu) {
    // No level list: a load is asked for and finds nothing, which is all this needs.
    levels->SetAllLevels(std::make_shared<Systems::AllLevels>());
    GameObject* menu = GameObject::Create("Menu");
    auto* play = GameObject::CreateChild("Play", *menu)->AddComponent<PlayButton>();
    play->_StartFirstLevel();
    EXPECT_FALSE(play->CanEnter());
    play->_StartFirstLevel();
    EXPECT_FALSE(play->CanEnter());
    // Only the parent is switched off and on; the button has to notice through its place in the
    // hierarchy.
    menu->SetActive(false);
    menu->SetActive(true);
    EXPECT_TRUE(play->CanEnter()) << "showing the menu again re-arms it";
}

TEST_F(LevelButtonsTest, AnAnimatedButtonReleasedEarlyGrowsBackFromWhereThePressStopped) {
    GameObject* object = GameObject::Create("Button");
    auto* button = object->AddComponent<Button>();
    object->AddComponent<AnimatedButton>();
    button->PointerDown();
    Engine::Current().RunFrames(3);  // 0.05 s of the 0.1 s press
    // Kept as the baseline: one frame after the release the scale must already exceed it, which a
    // press tween still running would work against.
    const float reached = object->GetTransform().LocalScale().x;
    EXPECT_LT(reached, 1.0f);
    EXPECT_GT(reached, 0.95f);
    button->PointerUp();
    Engine::Current().RunFrames(1);
    EXPECT_GT(object->GetTransform().LocalScale().x, reached) << "the press tween stopped where it was";
    Engine::Current().RunFrames(10);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::UIs
