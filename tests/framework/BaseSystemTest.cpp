/*
 * Checks the lifecycle of a system from its first request to its destruction, using ProbeSystem as
 * the subject. The probe writes each step to a shared journal together with its count, whether it
 * was registered and whether the save system was ready, so one text comparison covers order and
 * state at once. Tests clear the journal after their preparation, so that only the steps in
 * question are compared. The count moves between 3 (default), 8 (set by a test) and 99 (set by
 * DeInitialize), which tells where a stored value came from.
 */
#include "framework/BaseSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ProbeSystem.h"
#include "persistence/SaveSystem.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Systems {
namespace {

using Testing::ProbeJournal;
using Testing::ProbeSystem;
using Journal = std::vector<std::string>;

class BaseSystemTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The tests compare the whole journal, so lines left from an earlier test would make them
        // fail.
        Testing::ResetProbes();
    }
};

TEST_F(BaseSystemTest, InitRegistersTakesDefaultsStoresThemLoadsAndInitialisesInThatOrder) {
    ProbeSystem* probe = Orca::GetSystem<ProbeSystem>();
    // First run: nothing saved, so nothing is loaded and PostLoad does not run.
    EXPECT_EQ(ProbeJournal(),
              (Journal{"SetDefaults count=3 registered save=none", "Initialize count=3 registered save=ready"}));
    EXPECT_EQ(Orca::GetSystem<SaveSystem>()->Get(ProbeSystem::COUNT_KEY, 0), 3) << "defaults stored";
    probe->count = 8;
    // The pause comes while count is 8, before the application restarts. The second run then loads
    // 8 over its default of 3.
    engine().SetApplicationPaused(true);

    RestartApplication();
    // Drops the first run's lines, so the journal below holds just the second start.
    Testing::ResetProbes();
    Orca::GetSystem<ProbeSystem>();

    // The save system is asked for (and reads the file) between the defaults and the load.
    EXPECT_EQ(ProbeJournal(),
              (Journal{"SetDefaults count=3 registered save=none", "PostLoad count=8 registered save=ready",
                       "Initialize count=8 registered save=ready"}));
}

TEST_F(BaseSystemTest, InitTwiceHasNoEffectTheSecondTime) {
    ProbeSystem* probe = Orca::GetSystem<ProbeSystem>();
    // This has to be a copy: ProbeJournal hands out the live journal, and a reference would be
    // compared with itself.
    const Journal before = ProbeJournal();
    probe->Init();
    EXPECT_EQ(ProbeJournal(), before);
    EXPECT_EQ(probe->initializeCalls, 1);
}

// The state of the registry at the moment the probe goes away: present, not created by the test,
// destroyed just before the probe, or going down with the whole engine.
enum class Registry { Alive, Absent, DestroyedFirst, Quit };

struct TeardownCase {
    const char* name;
    Registry registry;
    Journal steps;  // the lifecycle steps the destruction runs
    int saved;      // the value in the save dictionary afterwards; 0: not checked (everything is gone)
};

class TeardownTest : public BaseSystemTest, public ::testing::WithParamInterface<TeardownCase> {};

// The default 3 is stored at the start and the 8 stays in the field alone. With a live registry
// DeInitialize turns 8 into 99 and the save that follows stores 99; in the other checked cases no
// step runs and the dictionary still says 3.
TEST_P(TeardownTest, ADestroyedSystemDeregistersDeinitialisesAndSavesOnlyWhileTheRegistryLives) {
    const TeardownCase& c = GetParam();
    if (c.registry != Registry::Absent) CreateRegistry();
    ProbeSystem* probe = Orca::GetSystem<ProbeSystem>();
    // Fetched before the destruction, because the registry may be gone by the time the stored
    // value is read.
    SaveSystem* save = Orca::GetSystem<SaveSystem>();
    probe->count = 8;
    ProbeJournal().clear();

    switch (c.registry) {
        case Registry::Alive:
        case Registry::Absent: probe->GetGameObject().DestroyImmediate(); break;
        case Registry::DestroyedFirst:
            Orca::Instance()->GetGameObject().DestroyImmediate();
            probe->GetGameObject().DestroyImmediate();
            break;
        case Registry::Quit: engine().Quit(); break;
    }

    EXPECT_EQ(ProbeJournal(), c.steps);
    if (c.saved != 0) {
        EXPECT_EQ(save->Get(ProbeSystem::COUNT_KEY, 0), c.saved);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Registries, TeardownTest,
    ::testing::Values(
        // Deregistered before DeInitialize, saved after it (DeInitialize sets the count to 99).
        TeardownCase{"Alive",
                     Registry::Alive,
                     {"DeInitialize count=8 unregistered save=ready", "PreSave count=99 unregistered save=ready"},
                     99},
        TeardownCase{"Absent", Registry::Absent, {}, 3},
        TeardownCase{"DestroyedFirst", Registry::DestroyedFirst, {}, 3}, TeardownCase{"Quit", Registry::Quit, {}, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(BaseSystemTest, ASystemAskedForAfterItWasDestroyedIsANewOneInitialisedAnew) {
    CreateRegistry();
    ProbeSystem* first = Orca::GetSystem<ProbeSystem>();
    // The Ref turns false once its object is destroyed. Comparing the old and new raw pointers
    // would prove nothing, as the new system may get the same address.
    const Platform::Ref<ProbeSystem> firstRef = first;
    first->GetGameObject().DestroyImmediate();
    ProbeJournal().clear();

    ProbeSystem* second = Orca::GetSystem<ProbeSystem>();

    EXPECT_FALSE(firstRef);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->initializeCalls, 1);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: 0
    // means the first step was SetDefaults.
    EXPECT_EQ(ProbeJournal().front().rfind("SetDefaults", 0), 0u);
}

}  // namespace
}  // namespace OrcaWorks::Systems
