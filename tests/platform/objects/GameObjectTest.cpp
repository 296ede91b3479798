/*
 * Checks when a destroyed object's hooks run and when a Ref to it turns false, by comparing the
 * exact order of entries in a journal. The fixture sets up a recorder "a" that logs its frame
 * hooks as a clock, and a target "b" that logs only its other hooks. Each test then destroys the
 * target in its own way and runs a frame to see what is still to come.
 */
#include "platform/objects/GameObject.h"

#include <gtest/gtest.h>

#include "platform/async/RoutineRunner.h"
#include "platform/async/Wait.h"
#include "platform/objects/HookRecorder.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

using Testing::EntriesSince;
using Testing::HookRecorder;
using Testing::Journal;

class GameObjectDestroyTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        a = GameObject::Create("A")->AddComponent<HookRecorder>(journal, "a");
        target = GameObject::Create("B");
        target->AddComponent<HookRecorder>(journal, "b")->noteFrameHooks = false;
        // Spends a's first-frame hook before the journal is cleared, so a later frame adds just
        // "a.OnUpdate a.OnLateUpdate".
        RunFrames(1);
        journal.clear();
    }

    Journal journal;
    HookRecorder* a = nullptr;
    GameObject* target = nullptr;
};

TEST_F(GameObjectDestroyTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    const Ref<GameObject> ref = target;
    a->onUpdate = [&] {
        target->Destroy();
        // The journal and the ref go in as parameters, not captures: a coroutine keeps its
        // parameters in its own frame, while captures would die with this temporary lambda before
        // the routine resumes.
        FrameScheduler::StartRoutine([](Journal& j, Ref<GameObject> r) -> Routine {
            co_await Wait::EndOfFrame();
            j.push_back(r ? "end of frame: still there" : "end of frame: gone");
        }(journal, ref));
    };

    RunFrames(1);

    EXPECT_EQ(EntriesSince(journal, 0),
              "a.OnUpdate a.OnLateUpdate end of frame: still there b.OnDisabled b.OnDestroyed");
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine().Scenes().GetActiveScene().GetRootObjects().size(), 1u) << "it left its scene";
}

TEST_F(GameObjectDestroyTest, DestroyImmediateRunsTheHooksBeforeItReturns) {
    const Ref<GameObject> ref = target;
    target->DestroyImmediate();

    EXPECT_EQ(EntriesSince(journal, 0), "b.OnDisabled b.OnDestroyed");
    EXPECT_FALSE(ref);
    journal.clear();
    RunFrames(1);
    EXPECT_EQ(EntriesSince(journal, 0), "a.OnUpdate a.OnLateUpdate") << "no second destruction";
}

TEST_F(GameObjectDestroyTest, DestroyingAParentDestroysItsChildrenAfterItsOwnComponents) {
    GameObject::CreateChild("Child", *target)->AddComponent<HookRecorder>(journal, "child");
    journal.clear();

    target->Destroy();
    // Comes while the Destroy above is still pending, so the hooks must run here once and not
    // again at the end of the frame.
    target->DestroyImmediate();

    EXPECT_EQ(EntriesSince(journal, 0), "b.OnDisabled b.OnDestroyed child.OnDisabled child.OnDestroyed");
    journal.clear();
    RunFrames(1);
    EXPECT_EQ(EntriesSince(journal, 0), "a.OnUpdate a.OnLateUpdate") << "the pending Destroy runs no hook again";
}

}  // namespace
}  // namespace OrcaWorks::Platform
