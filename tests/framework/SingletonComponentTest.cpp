/*
 * Checks the rules of a single-instance component through Orca and the small Beacon below: a
 * second copy removes itself, Instance makes the object when none has existed, and after a
 * destruction or a quit it returns null with a warning. The tests read the outcome from the static
 * calls HasInstance, IsInitialized and Instance, and from the log.
 */
#include "framework/SingletonComponent.h"

#include <gtest/gtest.h>

#include "framework/Orca.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Systems {
namespace {

using Platform::GameObject;
using Platform::LogLevel;

constexpr const char* DUPLICATE_REGISTRY =
    "Another instance of 'OrcaWorks.Systems.Orca' already exists! Destroying self...";
constexpr const char* REGISTRY_GONE = "Singleton Instance 'OrcaWorks.Systems.Orca' already destroyed. Returning null.";

class SingletonComponentTest : public Testing::FrameworkTest {};

TEST_F(SingletonComponentTest, ASecondRegistryLogsAndDestroysItselfAtOnce) {
    CreateRegistry();
    Orca* first = Orca::Instance();
    GameObject* secondObject = GameObject::Create("Orca (2)");

    // The duplicate is refused while it is being added, so AddComponent already returns null and
    // no frame is needed.
    EXPECT_EQ(secondObject->AddComponent<Orca>(), nullptr);

    EXPECT_TRUE(log.Contains(LogLevel::Error, DUPLICATE_REGISTRY));
    EXPECT_EQ(secondObject->GetComponent<Orca>(), nullptr);
    EXPECT_TRUE(Orca::HasInstance()) << "the refused copy going away does not end the first";
    EXPECT_TRUE(Orca::IsInitialized());
    EXPECT_EQ(Orca::Instance(), first);
}

TEST_F(SingletonComponentTest, InstanceCreatesAnInstanceKeptAcrossSceneChangesWhenThereIsNone) {
    Orca* created = Orca::Instance();

    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetName(), "OrcaWorks.Systems.Orca");
    // Being in the persistent scene is what keeps the object when scenes change.
    EXPECT_EQ(created->GetGameObject().GetScene(), &engine().Scenes().GetPersistentScene());
    EXPECT_TRUE(Orca::HasInstance());
    EXPECT_TRUE(Orca::IsInitialized());
    EXPECT_EQ(Orca::Instance(), created);
}

enum class Ending { RegistryDestroyed, ApplicationQuit };

class RegistryEndingTest : public SingletonComponentTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(RegistryEndingTest, InstanceAfterTheEndWarnsAndReturnsNothing) {
    CreateRegistry();
    if (GetParam() == Ending::RegistryDestroyed) {
        Orca::Instance()->GetGameObject().DestroyImmediate();
    } else {
        engine().Quit();
    }

    // This call logs the warning checked next, so it must come first. It must not make a new
    // instance, as it does when none has existed yet.
    EXPECT_EQ(Orca::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, REGISTRY_GONE));
    EXPECT_FALSE(Orca::HasInstance());
    EXPECT_FALSE(Orca::IsInitialized());

    // A registry made afterwards runs normally after a destruction, never after the quit.
    CreateRegistry();
    // True only for the destruction case; after a quit the new registry does not count as an
    // instance and Instance stays null.
    const bool alive = GetParam() == Ending::RegistryDestroyed;
    EXPECT_EQ(Orca::HasInstance(), alive);
    EXPECT_EQ(Orca::Instance() != nullptr, alive);
}

INSTANTIATE_TEST_SUITE_P(Endings, RegistryEndingTest,
                         ::testing::Values(Ending::RegistryDestroyed, Ending::ApplicationQuit));

// A single-instance component whose initialisation reaches for its own instance, as services do that
// look themselves up through a helper.
class Beacon : public SingletonComponent<Beacon> {
public:
    static inline Beacon* seenDuringInitialize = nullptr;

protected:
    // Runs inside the outer Instance call of the test below. The instance must be recorded before
    // this step, or the nested call could not return it.
    void Initialize() override { seenDuringInitialize = Instance(); }
};

TEST_F(SingletonComponentTest, InitialiseMayAskForTheInstanceWhileInstanceIsCreatingIt) {
    Beacon* beacon = Beacon::Instance();

    ASSERT_NE(beacon, nullptr);
    EXPECT_EQ(Beacon::seenDuringInitialize, beacon);
}

}  // namespace
}  // namespace OrcaWorks::Systems
