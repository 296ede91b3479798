/*
 * Checks when a component's hooks run and in which order. A table of lifecycle cases acts on one
 * component step by step and compares the hooks that each step adds to the journal. The frame
 * tests then use several labelled recorders to show how first-frame, update and late-update hooks
 * interleave when components are added, enabled or switched off in the middle of a frame. The last
 * test covers pausing, resuming and quitting.
 */
#include "platform/objects/Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/HookRecorder.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

using Testing::EntriesSince;
using Testing::HookRecorder;
using Testing::Journal;

// Add has to come before the steps that act on the component. Activate, Deactivate and
// DestroyObject act on the holder, the others on the component or the engine.
enum class Act { Add, Tick, Disable, Enable, Activate, Deactivate, Destroy, DestroyImmediate, DestroyObject };

struct Step {
    Act act;
    std::string expected;  // the hooks this step runs, in order
};

// One scripted life of a component. The steps share state, so the hooks expected of one depend on
// those before it.
struct LifecycleCase {
    const char* name;
    bool startActive;  // of the object whose activity the steps toggle
    bool underParent;  // the component sits on a child, and the steps toggle and destroy the parent
    std::vector<Step> steps;
};

class ComponentLifecycleTest : public Testing::EngineTest, public ::testing::WithParamInterface<LifecycleCase> {
protected:
    Journal journal;  // outlives the engine's teardown, whose hooks still write to it
};

TEST_P(ComponentLifecycleTest, RunsTheHooksInContractOrder) {
    const LifecycleCase& c = GetParam();
    GameObject* holder = GameObject::Create("Holder");
    // Without a parent, the carrier and the holder are the same object. With one, the component
    // sees the holder's changes only through the hierarchy.
    GameObject* carrier = c.underParent ? GameObject::CreateChild("Carrier", *holder) : holder;
    // Set before any component exists, so this change runs no hooks that would have to be
    // accounted for.
    holder->SetActive(c.startActive);
    HookRecorder* component = nullptr;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        // Remembers the length of the journal, so that each step is compared with its own entries
        // only.
        const std::size_t before = journal.size();
        switch (c.steps[i].act) {
            // With an empty label the entries are bare hook names, without the "label." prefix
            // seen in the tests further down.
            case Act::Add: component = carrier->AddComponent<HookRecorder>(journal, ""); break;
            case Act::Tick: RunFrames(1); break;
            case Act::Disable: component->SetEnabled(false); break;
            case Act::Enable: component->SetEnabled(true); break;
            case Act::Activate: holder->SetActive(true); break;
            case Act::Deactivate: holder->SetActive(false); break;
            case Act::Destroy: component->Destroy(); break;
            case Act::DestroyImmediate: component->DestroyImmediate(); break;
            case Act::DestroyObject: holder->DestroyImmediate(); break;
        }
        EXPECT_EQ(EntriesSince(journal, before), c.steps[i].expected) << "step " << i;
    }
}

// OnFirstFrame runs once in a component's life. Enabling or activating it again is followed by the
// shorter sequence without it.
const std::string FIRST_FRAME = "OnFirstFrame OnUpdate OnLateUpdate";
const std::string FRAME = "OnUpdate OnLateUpdate";

// The cases share a few rules. OnCreated waits until the object is first active, even if the
// component is disabled by then. OnDisabled runs only for a component that was enabled, so one
// destroyed while disabled gets OnDestroyed alone, and one that was never active gets neither.
// Destroy takes effect in the next frame, without another update before it, while DestroyImmediate
// runs the closing hooks within the call.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComponentLifecycleTest,
    ::testing::Values(LifecycleCase{"ActiveObject",
                                    true,
                                    false,
                                    {{Act::Add, "OnCreated OnEnabled"},
                                     {Act::Tick, FIRST_FRAME},
                                     {Act::Disable, "OnDisabled"},
                                     {Act::Tick, ""},
                                     {Act::Enable, "OnEnabled"},
                                     {Act::Tick, FRAME},
                                     {Act::Destroy, ""},
                                     {Act::Tick, "OnDisabled OnDestroyed"},
                                     {Act::Tick, ""}}},
                      LifecycleCase{"InactiveObjectActivatedLater",
                                    false,
                                    false,
                                    {{Act::Add, ""},
                                     {Act::Tick, ""},
                                     {Act::Activate, "OnCreated OnEnabled"},
                                     {Act::Tick, FIRST_FRAME},
                                     {Act::Deactivate, "OnDisabled"},
                                     {Act::Tick, ""},
                                     {Act::Activate, "OnEnabled"},
                                     {Act::Tick, FRAME},
                                     {Act::DestroyObject, "OnDisabled OnDestroyed"}}},
                      LifecycleCase{"InactiveParent",
                                    false,
                                    true,
                                    {{Act::Add, ""},
                                     {Act::Activate, "OnCreated OnEnabled"},
                                     {Act::Deactivate, "OnDisabled"},
                                     {Act::DestroyObject, "OnDestroyed"}}},
                      LifecycleCase{"DisabledBeforeFirstActivation",
                                    false,
                                    false,
                                    {{Act::Add, ""},
                                     {Act::Disable, ""},
                                     {Act::Activate, "OnCreated"},
                                     {Act::Tick, ""},
                                     {Act::Enable, "OnEnabled"},
                                     {Act::Tick, FIRST_FRAME}}},
                      LifecycleCase{"NeverActivated", false, false, {{Act::Add, ""}, {Act::DestroyObject, ""}}},
                      LifecycleCase{"DestroyedWhileDisabled",
                                    true,
                                    false,
                                    {{Act::Add, "OnCreated OnEnabled"},
                                     {Act::Disable, "OnDisabled"},
                                     {Act::DestroyImmediate, "OnDestroyed"},
                                     {Act::Tick, ""}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class ComponentFrameTest : public Testing::EngineTest {
protected:
    Journal journal;
};

TEST_F(ComponentFrameTest, FirstFrameHooksRunBeforeAnyUpdateAndLateAddedComponentsWaitForTheNextFrame) {
    GameObject* object = GameObject::Create("Object");
    HookRecorder* a = object->AddComponent<HookRecorder>(journal, "a");
    object->AddComponent<HookRecorder>(journal, "b");
    bool added = false;
    a->onUpdate = [&] {
        // The hook runs in every frame, but only its first call may create the object, or the
        // second frame would bring in another one.
        if (added) return;
        added = true;
        GameObject::Create("Late")->AddComponent<HookRecorder>(journal, "late");
    };
    journal.clear();

    RunFrames(1);
    // The late component is created and enabled inside a's update, so those two hooks stand
    // between the updates of a and b. It gets no update or late update in this frame, as its
    // first-frame hook has not run yet.
    EXPECT_EQ(EntriesSince(journal, 0),
              "a.OnFirstFrame b.OnFirstFrame a.OnUpdate late.OnCreated late.OnEnabled b.OnUpdate a.OnLateUpdate "
              "b.OnLateUpdate");

    journal.clear();
    RunFrames(1);
    // Its first-frame hook now precedes every update, and from here on it takes its turn last, as
    // the newest component.
    EXPECT_EQ(EntriesSince(journal, 0),
              "late.OnFirstFrame a.OnUpdate b.OnUpdate late.OnUpdate a.OnLateUpdate b.OnLateUpdate late.OnLateUpdate");
}

TEST_F(ComponentFrameTest, ComponentsSwitchedOnOrOffDuringAFrameKeepTheirPlaceInTheOrder) {
    std::vector<HookRecorder*> c;
    for (const char* label : {"a", "b", "c", "d"})
        c.push_back(GameObject::Create(label)->AddComponent<HookRecorder>(journal, label));
    // Runs the first-frame hooks of all four, d included, so that d can be updated in the very
    // frame in which it is enabled again.
    RunFrames(1);
    c[3]->SetEnabled(false);
    c[0]->onUpdate = [&] {
        c[1]->SetEnabled(false);  // not updated in this frame any more
        c[3]->SetEnabled(true);   // later in the order: updated in this frame
        c[0]->onUpdate = nullptr;
    };
    c[2]->onUpdate = [&] {
        c[1]->SetEnabled(true);  // earlier in the order: its turn has passed
        c[2]->onUpdate = nullptr;
    };
    journal.clear();

    RunFrames(1);
    // Component a switches b off and d on before either has had its turn, so b is skipped and d is
    // updated. Then c enables b again, too late for the update phase but in time for the late
    // update, where all four run in their usual order.
    EXPECT_EQ(EntriesSince(journal, 0),
              "a.OnUpdate b.OnDisabled d.OnEnabled c.OnUpdate b.OnEnabled d.OnUpdate a.OnLateUpdate b.OnLateUpdate "
              "c.OnLateUpdate d.OnLateUpdate");

    journal.clear();
    RunFrames(1);
    // Switching off and on has not moved b or d to the end: the order is still that of creation.
    EXPECT_EQ(EntriesSince(journal, 0),
              "a.OnUpdate b.OnUpdate c.OnUpdate d.OnUpdate a.OnLateUpdate b.OnLateUpdate c.OnLateUpdate "
              "d.OnLateUpdate");
}

// A recorder whose frame hooks the test switches.
class SwitchableRecorder : public HookRecorder {
public:
    using Component::SetFrameHookWanted;
    using HookRecorder::HookRecorder;
};

TEST_F(ComponentFrameTest, AHookSwitchedOffIsSkippedUntilSwitchedOnAndThenRunsInItsPlace) {
    GameObject::Create("First")->AddComponent<HookRecorder>(journal, "first");
    auto* idle = GameObject::Create("Idle")->AddComponent<SwitchableRecorder>(journal, "idle");
    GameObject::Create("Last")->AddComponent<HookRecorder>(journal, "last");
    // Switched off before its first frame, which shows that the update can be off while the
    // first-frame hook still runs.
    idle->SetFrameHookWanted(FramePhase::Update, false);
    journal.clear();

    RunFrames(1);
    EXPECT_EQ(EntriesSince(journal, 0),
              "first.OnFirstFrame idle.OnFirstFrame last.OnFirstFrame first.OnUpdate last.OnUpdate first.OnLateUpdate "
              "idle.OnLateUpdate last.OnLateUpdate")
        << "the first frame still runs; only the update is off";

    idle->SetFrameHookWanted(FramePhase::LateUpdate, false);
    // Disabling and enabling takes the component out of the frame and back, which must not reset
    // the two hooks that were switched off.
    idle->SetEnabled(false);
    idle->SetEnabled(true);
    journal.clear();
    RunFrames(1);
    EXPECT_EQ(EntriesSince(journal, 0), "first.OnUpdate last.OnUpdate first.OnLateUpdate last.OnLateUpdate")
        << "re-enabling does not switch hooks back on";

    idle->SetFrameHookWanted(FramePhase::Update, true);
    idle->SetFrameHookWanted(FramePhase::LateUpdate, true);
    journal.clear();
    RunFrames(1);
    // Both hooks return to their place between first and last, and are not added at the end.
    EXPECT_EQ(EntriesSince(journal, 0),
              "first.OnUpdate idle.OnUpdate last.OnUpdate first.OnLateUpdate idle.OnLateUpdate last.OnLateUpdate");
}

TEST_F(ComponentFrameTest, PauseResumeAndQuitReachActiveComponentsOnly) {
    GameObject::Create("Active")->AddComponent<HookRecorder>(journal, "on");
    GameObject* sleeping = GameObject::Create("Inactive");
    sleeping->AddComponent<HookRecorder>(journal, "asleep");
    GameObject::Create("Disabled")->AddComponent<HookRecorder>(journal, "off")->SetEnabled(false);
    sleeping->SetActive(true);
    // The component was created while its object was active, so it has had OnCreated, and
    // OnDisabled runs here. That leaves only OnDestroyed for the quit.
    sleeping->SetActive(false);
    journal.clear();

    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(false);
    EXPECT_EQ(EntriesSince(journal, 0), "on.OnPause on.OnResume");

    journal.clear();
    // Called between frames, the quit finishes within the call, so the closing hooks can be
    // checked without running another frame.
    engine().Quit();
    // OnApplicationQuit and OnDisabled reach only the component that is still active and enabled.
    // All three have been created, so all three get OnDestroyed, in the order of their creation.
    EXPECT_EQ(EntriesSince(journal, 0),
              "on.OnApplicationQuit on.OnDisabled on.OnDestroyed asleep.OnDestroyed off.OnDestroyed");
    EXPECT_TRUE(engine().IsQuitting());

    journal.clear();
    RunFrames(3);
    EXPECT_TRUE(journal.empty()) << "nothing runs after the quit";
}

}  // namespace
}  // namespace OrcaWorks::Platform
