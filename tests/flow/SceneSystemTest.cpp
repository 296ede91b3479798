/*
 * Loads scenes through SceneSystem, and once directly through the engine, and checks what is
 * loaded, what the system records as active and which events go out. The fixture registers two
 * empty scenes and writes both kinds of loaded event into one list, so their relative order can be
 * compared. A load through the system needs some frames before its effects and callback are
 * checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/GameSceneLoadedEvent.h"
#include "flow/SceneLoadedEvent.h"
#include "flow/SceneSystem.h"
#include "framework/EventSubscriptions.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Systems {
namespace {

using namespace Platform;

class SceneSystemTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        // The builders leave the scenes empty; registering a path is what makes it loadable.
        // "Scenes/Shop.scene" is left out on purpose for the test of an invalid scene.
        for (const char* path : {"Scenes/Game.scene", "Scenes/Extra.scene"})
            Engine::Current().Scenes().RegisterSceneBuilder(path, [](Scene&) {});
        scenes = Orca::GetSystem<SceneSystem>();
        scenes->SetGameScenes({SceneReference("Scenes/Game.scene")});
        scenes->SetStartUp(SceneSystem::StartUp::Caller);
        subscriptions.Add(this, &SceneSystemTest::OnGameScene);
        subscriptions.Add(this, &SceneSystemTest::OnScene);
    }
    void TearDown() override {
        // Done before the base class tears the framework down, so no handler of this fixture is
        // left registered while that happens.
        subscriptions.Clear();
        FrameworkTest::TearDown();
    }
    void OnGameScene(const GameSceneLoadedEvent& e) { events.push_back("game " + e.Scene().GetPath()); }
    void OnScene(const SceneLoadedEvent& e) { events.push_back("scene " + e.Scene().GetPath()); }

    // Counts instead of answering yes or no, so a scene that was loaded twice can be told from one
    // that was replaced.
    static int Loaded(const std::string& path) {
        int count = 0;
        for (Scene* scene : Engine::Current().Scenes().GetLoadedScenes()) count += scene->GetPath() == path;
        return count;
    }

    SceneSystem* scenes = nullptr;
    std::vector<std::string> events;

private:
    EventSubscriptions subscriptions;
};

TEST_F(SceneSystemTest, ALoadAtAnIndexReplacesWhatWasLoadedThereAndAfterButKeepsWhatCameBefore) {
    int callbacks = 0;
    scenes->LoadScene("Scenes/Game.scene", 0, LoadingType::None, [&] { ++callbacks; });
    RunFrames(3);
    scenes->LoadScene("Extra", 1, LoadingType::None, [&] { ++callbacks; });  // by name
    RunFrames(3);
    // The list keeps each scene as the caller wrote it, so "Extra" stays a bare name beside a full
    // path.
    EXPECT_EQ(scenes->ActiveScenes(), (std::vector<std::string>{"Scenes/Game.scene", "Extra"}));
    // Loading at index 0 replaces the scene there and also removes Extra at index 1.
    scenes->LoadScene("Scenes/Game.scene", 0, LoadingType::None, [&] { ++callbacks; });
    RunFrames(5);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(Loaded("Scenes/Game.scene"), 1) << "the game scene is made afresh, not doubled";
    EXPECT_EQ(Loaded("Scenes/Extra.scene"), 0);
    EXPECT_EQ(scenes->ActiveScenes(), std::vector<std::string>{"Scenes/Game.scene"});
    EXPECT_EQ(Engine::Current().Scenes().GetActiveScene().GetPath(), "Scenes/Game.scene");
    EXPECT_EQ(events.front(), "game Scenes/Game.scene") << "the game-scene event comes first";
    EXPECT_EQ(events[1], "scene Scenes/Game.scene");
}

TEST_F(SceneSystemTest, ASceneNotInTheBuildIsAWarningAndNoCallback) {
    bool called = false;
    scenes->LoadScene("Scenes/Shop.scene", 0, LoadingType::None, [&] { called = true; });
    RunFrames(3);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Scenes/Shop.scene is not a valid scene!"));
}

TEST_F(SceneSystemTest, AGameSceneLoadedByThePlatformIsAnnouncedButNotRecorded) {
    Engine::Current().Scenes().LoadScene("Scenes/Game.scene");
    // No frames are run here: both events have gone out by the time the engine's call returns.
    EXPECT_EQ(events, (std::vector<std::string>{"game Scenes/Game.scene", "scene Scenes/Game.scene"}));
    EXPECT_TRUE(scenes->ActiveScenes().empty());
}

}  // namespace
}  // namespace OrcaWorks::Systems
