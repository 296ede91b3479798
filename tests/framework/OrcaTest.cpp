/*
 * Checks how Orca finds, creates, registers and removes systems. GetSystem returns an active
 * system of the asked type if there is one, initialising it when that has not happened yet, and
 * otherwise creates an object named after the class. The tests tell these cases apart by pointer,
 * by the probe's count of Initialize calls and by the number of root objects carrying the class
 * name.
 */
#include "framework/Orca.h"

#include <gtest/gtest.h>

#include "framework/ProbeSystem.h"
#include "persistence/SaveSystem.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/TypeName.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Systems {
namespace {

using Platform::GameObject;
using Testing::OtherProbeSystem;
using Testing::ProbeJournal;
using Testing::ProbeSystem;

class OrcaTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Testing::ResetProbes();
    }

    // Looks at the roots of the active scene and skips objects already marked for destruction,
    // which may still be listed there.
    static int RootsNamed(const std::string& name) {
        int n = 0;
        for (const auto& root : Platform::Engine::Current().Scenes().GetActiveScene().GetRootObjects())
            if (root->GetName() == name && !root->IsDestroyPending()) ++n;
        return n;
    }
};

TEST_F(OrcaTest, GetSystemCreatesOneObjectNamedAfterTheClass) {
    ProbeSystem* probe = Orca::GetSystem<ProbeSystem>();
    ASSERT_NE(probe, nullptr);

    EXPECT_EQ(probe->GetName(), "ProbeSystem");
    EXPECT_EQ(Orca::GetSystem<SaveSystem>()->GetName(), "SaveSystem");
    EXPECT_EQ(Orca::GetSystem<ProbeSystem>(), probe);
    EXPECT_EQ(RootsNamed("ProbeSystem"), 1);
    EXPECT_EQ(RootsNamed("SaveSystem"), 1);
    EXPECT_EQ(probe->initializeCalls, 1);
    EXPECT_TRUE(probe->IsSystemInitialized());
}

TEST_F(OrcaTest, GetSystemPassesOverAnInactiveSystemAndCreatesANewOne) {
    GameObject* shelf = GameObject::Create("Shelf");
    // Switched off before the component is added, so that adding it does not initialise the
    // system.
    shelf->SetActive(false);
    ProbeSystem* shelved = shelf->AddComponent<ProbeSystem>();

    ProbeSystem* probe = Orca::GetSystem<ProbeSystem>();

    ASSERT_NE(probe, nullptr);
    EXPECT_NE(probe, shelved);
    EXPECT_EQ(probe->GetName(), "ProbeSystem");
    EXPECT_FALSE(shelved->IsSystemInitialized());
    EXPECT_EQ(shelved->initializeCalls, 0);
}

// Asks for the probe while its object is being created, before the probe's own creation hook ran.
class EarlyAsker : public Platform::Component {
public:
    ProbeSystem* found = nullptr;

protected:
    void OnCreated() override { found = Orca::GetSystem<ProbeSystem>(); }
};

TEST_F(OrcaTest, GetSystemInitialisesASystemOfTheSceneThatHasNotStartedYet) {
    GameObject* root = GameObject::Create("Systems");
    // Inactive while it is put together, so neither component's creation hook runs until both are
    // in place. The asker is added first so that its hook can ask before the probe's own has run.
    root->SetActive(false);
    EarlyAsker* asker = root->AddComponent<EarlyAsker>();
    ProbeSystem* placed = root->AddComponent<ProbeSystem>();

    root->SetActive(true);

    EXPECT_EQ(asker->found, placed);
    EXPECT_EQ(placed->initializeCalls, 1) << "its own creation hook does not initialise it again";
    // A system created by GetSystem would be a root with the class name; zero shows that the
    // placed one was used.
    EXPECT_EQ(RootsNamed("ProbeSystem"), 0);
}

TEST_F(OrcaTest, ASecondSystemOfARegisteredTypeIsRefusedAndNeverInitialised) {
    CreateRegistry();
    ProbeSystem* first = GameObject::Create("First")->AddComponent<ProbeSystem>();
    // Changes the field only. The stored value stays at the default, which the check after the
    // destruction relies on.
    first->count = 8;
    GameObject* secondObject = GameObject::Create("Second");
    ProbeSystem* second = secondObject->AddComponent<ProbeSystem>();

    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "An item with the same key has already been added. Key: " +
                                                            Platform::FullTypeName<ProbeSystem>()));
    EXPECT_EQ(Orca::GetSystem<ProbeSystem>(), first);
    EXPECT_TRUE(second->IsSystemInitialized()) << "its Init stopped at the registration, for good";
    EXPECT_EQ(second->initializeCalls, 0);
    // A refused system already counts as initialised, so another Init does not give it a second
    // chance.
    second->Init();
    EXPECT_EQ(second->initializeCalls, 0);

    // The refused system going away must neither take the first one's registration with it nor save its
    // own never-loaded fields over the first one's values.
    const std::size_t before = ProbeJournal().size();
    secondObject->DestroyImmediate();
    EXPECT_EQ(Orca::GetSystem<ProbeSystem>(), first);
    // Still the default: neither the 8 held by the first system nor anything from the refused one
    // was written.
    EXPECT_EQ(Orca::GetSystem<SaveSystem>()->Get(ProbeSystem::COUNT_KEY, 0), ProbeSystem::defaultCount);
    EXPECT_EQ(ProbeJournal().size(), before) << "no teardown step ran";
}

TEST_F(OrcaTest, RemoveServiceRemovesTheEntryWhateverObjectIsPassed) {
    Orca::GetSystem<ProbeSystem>();
    OtherProbeSystem* other = Orca::GetSystem<OtherProbeSystem>();

    // The type argument alone selects the entry. The object passed belongs to OtherProbeSystem,
    // yet that system stays registered and ProbeSystem's entry goes.
    Orca::RemoveService<ProbeSystem>(other);

    EXPECT_FALSE(Orca::IsRegistered<ProbeSystem>());
    EXPECT_TRUE(Orca::IsRegistered<OtherProbeSystem>());
}

}  // namespace
}  // namespace OrcaWorks::Systems
