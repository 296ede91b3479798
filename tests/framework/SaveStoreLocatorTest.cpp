/*
 * Checks where a system's saved state comes from and goes to, with a RecordingStore in place of
 * real persistence. GetSystem returns a probe whose loading is already done, and destroying the
 * probe's game object makes it save. A test therefore installs its store, or none, before it
 * creates the registry and asks for the probe.
 */
#include "framework/SaveStoreLocator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ISaveStore.h"
#include "framework/ProbeSystem.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Systems {
namespace {

using Testing::ProbeSystem;
using Calls = std::vector<std::string>;

// A store that keeps one saved count and notes what the system base asks of it.
class RecordingStore : public ISaveStore {
public:
    Calls calls;
    int stored = 0;

    void SaveDefaults(ISavable* /*source*/, const std::string& typeName) override {
        calls.push_back("SaveDefaults " + typeName);
    }
    void Load(ISavable* target, const std::string& typeName) override {
        calls.push_back("Load " + typeName);
        // Zero stands for nothing saved yet and leaves the default count in place. The downcast is
        // unchecked, so this store fits tests in which ProbeSystem is the one system that saves.
        if (stored != 0) static_cast<ProbeSystem*>(target)->count = stored;
    }
    void Save(ISavable* source, const std::string& typeName) override {
        calls.push_back("Save " + typeName);
        stored = static_cast<ProbeSystem*>(source)->count;
    }
};

class SaveStoreLocatorTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The journal and defaultCount are static and outlive a test, so they are put back here.
        Testing::ResetProbes();
    }
};

TEST_F(SaveStoreLocatorTest, TheSystemBaseLoadsFromAndSavesToWhicheverStoreIsInstalled) {
    RecordingStore store;
    store.stored = 8;
    // The locator hands out a pointer to a local, so the probe has to be destroyed before this
    // test returns.
    SaveStoreLocator::Install([&store](ISavable&) { return &store; });
    CreateRegistry();

    ProbeSystem* probe = Orca::GetSystem<ProbeSystem>();
    EXPECT_EQ(probe->count, 8);
    probe->GetGameObject().DestroyImmediate();

    const std::string type = "OrcaWorks.Testing.ProbeSystem";
    EXPECT_EQ(store.calls, (Calls{"SaveDefaults " + type, "Load " + type, "Save " + type}));
    // The count was loaded as 8 and DeInitialize set it to 99, so 8 here would mean that the save
    // ran first.
    EXPECT_EQ(store.stored, 99) << "saved after DeInitialize";
}

TEST_F(SaveStoreLocatorTest, WithoutAStoreASystemStartsFromItsDefaultsAndSavesNothing) {
    SaveStoreLocator::Install(nullptr);
    EXPECT_FALSE(SaveStoreLocator::IsInstalled());
    CreateRegistry();

    ProbeSystem* probe = Orca::GetSystem<ProbeSystem>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->count, ProbeSystem::defaultCount);
    EXPECT_EQ(probe->initializeCalls, 1);
    probe->GetGameObject().DestroyImmediate();
    EXPECT_FALSE(Orca::IsRegistered<SaveSystem>()) << "no save system was created on the way";
}

}  // namespace
}  // namespace OrcaWorks::Systems
