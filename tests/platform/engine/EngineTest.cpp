/*
 * Runs the engine frame by frame and checks what its hooks, routines and tasks wrote into a shared
 * journal. Most tests add recorders, clear the journal to drop the setup entries, run frames and
 * compare the joined entries with an exact string, so both order and absence are checked. The
 * later tests replay a scripted session to show that runs repeat exactly, and check which shared
 * objects survive a quit or a reset.
 */
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/async/RoutineRunner.h"
#include "platform/async/Task.h"
#include "platform/async/Wait.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/HookRecorder.h"
#include "platform/objects/TypeName.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

using Testing::EntriesSince;
using Testing::HookRecorder;
using Testing::Journal;

class FrameLoopTest : public Testing::EngineTest {
protected:
    Journal journal;
};

// The label is taken by value because the coroutine goes on after the call that started it has
// returned. The journal is only referred to, so it must outlive the wait.
Routine NoteAfter(FrameAwaiter wait, Journal& journal, std::string note) {
    co_await wait;
    journal.push_back(note);
}

Task<> NoteAfterInTask(FrameAwaiter wait, Journal& journal, std::string note) {
    co_await wait;
    journal.push_back(note);
}

TEST_F(FrameLoopTest, AFrameRunsItsPhasesInTheDocumentedOrder) {
    HookRecorder* c = GameObject::Create("C")->AddComponent<HookRecorder>(journal, "c");
    GameObject* victim = GameObject::Create("Victim");
    victim->AddComponent<HookRecorder>(journal, "victim")->noteFrameHooks = false;
    // Gets the creation and first-frame hooks over with, so the frame under test holds only
    // recurring phases. It also accounts for the first of the two frames counted at the end.
    RunFrames(1);
    c->onUpdate = [&victim] { std::exchange(victim, nullptr)->Destroy(); };
    FrameScheduler::StartRoutine(NoteAfter(Wait::NextFrame(), journal, "routine"));
    // Nothing awaits this task, so it is let go to finish by itself.
    NoteAfterInTask(Wait::NextFrame(), journal, "task").Forget();
    FrameScheduler::StartRoutine(NoteAfter(Wait::EndOfFrame(), journal, "end of frame"));
    journal.clear();

    RunFrames(1);

    // The victim is destroyed during the update, yet its hooks come last, after even the
    // end-of-frame routine: destruction waits until the frame's other work is done.
    EXPECT_EQ(EntriesSince(journal, 0),
              "c.OnUpdate routine task c.OnLateUpdate end of frame victim.OnDisabled victim.OnDestroyed");
    EXPECT_EQ(Time::FrameCount(), 2);
}

struct ThrowCase {
    const char* name;
    bool standardError;
    const char* logged;
};

class ThrowingHookTest : public FrameLoopTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ThrowingHookTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    HookRecorder* bad = GameObject::Create("Bad")->AddComponent<HookRecorder>(journal, "bad");
    GameObject::Create("Good")->AddComponent<HookRecorder>(journal, "good");
    // The flag is copied into the closure, which runs later, inside the frame. The thrown int is
    // no std::exception and carries no message, so the log has to fall back on "unknown error".
    bad->onUpdate = [standard = GetParam().standardError] {
        if (standard) throw std::runtime_error("broken");
        throw 7;
    };
    journal.clear();

    RunFrames(2);

    // The recorder notes its update before running the extra work, so the throwing update still
    // shows. The throw costs the component neither its late update nor its update in the next
    // frame, and the good one misses nothing.
    EXPECT_EQ(EntriesSince(journal, 0),
              "bad.OnFirstFrame good.OnFirstFrame bad.OnUpdate good.OnUpdate bad.OnLateUpdate good.OnLateUpdate "
              "bad.OnUpdate good.OnUpdate bad.OnLateUpdate good.OnLateUpdate");
    const std::string expected = "Exception in " + FullTypeName<HookRecorder>() + ".OnUpdate: " + GetParam().logged;
    // One log entry for each of the two frames.
    EXPECT_EQ(log.Count(expected), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, expected));
}

INSTANTIATE_TEST_SUITE_P(Errors, ThrowingHookTest,
                         ::testing::Values(ThrowCase{"StandardError", true, "broken"},
                                           ThrowCase{"AnythingElse", false, "unknown error"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

Routine QuitAfterAFrame() {
    co_await Wait::NextFrame();
    Engine::Current().Quit();
}

class QuitDuringFrameTest : public FrameLoopTest, public ::testing::WithParamInterface<bool> {};

TEST_P(QuitDuringFrameTest, QuittingInsideAFrameEndsTheApplicationSafely) {
    const bool fromRoutine = GetParam();
    HookRecorder* quitter = GameObject::Create("Quitter")->AddComponent<HookRecorder>(journal, "q");
    quitter->noteFrameHooks = false;
    if (fromRoutine) {
        FrameScheduler::StartRoutine(QuitAfterAFrame());
        // Two routines are due to quit in the same frame, yet the journal expected below holds
        // each closing hook once.
        FrameScheduler::StartRoutine(QuitAfterAFrame());
    } else {
        quitter->onUpdate = [] { Engine::Current().Quit(); };
    }
    journal.clear();

    // The quit falls in the first frame. Asking for three shows that the remaining ones add no
    // entries.
    RunFrames(3);

    EXPECT_EQ(EntriesSince(journal, 0), "q.OnApplicationQuit q.OnDisabled q.OnDestroyed");
    EXPECT_TRUE(engine().IsQuitting());
}

INSTANTIATE_TEST_SUITE_P(Callers, QuitDuringFrameTest, ::testing::Bool(),
                         [](const auto& testCase) { return testCase.param ? "FromRoutine" : "FromUpdate"; });

// A scripted session mixing hooks, time scale changes, routines, tasks and destruction; it writes down
// what happened with exact times.
class Scripted : public Component {
public:
    explicit Scripted(Journal& journal) : journal(journal) {}

protected:
    void OnFirstFrame() override {
        StartRoutine(Ticker());
        Pulse().Forget();
        GameObject::Create("Doomed")->AddComponent<HookRecorder>(journal, "doomed");
    }
    void OnUpdate() override {
        const int frame = Time::FrameCount();
        // Changing the scale in mid-run makes game time and unscaled time drift apart, so the
        // recorded lines cover both clocks. The three frame checks are independent, so their order
        // here does not matter.
        if (frame == 20) Time::SetTimeScale(0.5f);
        if (frame == 50) Time::SetTimeScale(2.0f);
        if (frame == 40) {
            std::vector<HookRecorder*> found = Engine::Current().Scenes().FindComponents<HookRecorder>();
            // Works on a list gathered beforehand, so destroying objects does not disturb the
            // search.
            for (HookRecorder* r : found) r->GetGameObject().Destroy();
        }
    }

private:
    Routine Ticker() {
        while (true) {
            co_await Wait::Seconds(0.25);
            Note("ticker");
        }
    }
    Task<> Pulse() {
        for (int i = 0; i < 3; ++i) {
            co_await Wait::RealSeconds(0.4);
            // The second wait ends on a frame number divisible by 7, which ties the pulse to the
            // frame count as well as to time.
            co_await Wait::Until([] { return Time::FrameCount() % 7 == 0; });
            Note("pulse");
        }
    }
    void Note(const std::string& what) {
        std::ostringstream line;
        // Hexadecimal floats show the exact value of each time. The default six decimal digits
        // could hide a small difference between two runs.
        line << what << " frame " << Time::FrameCount() << " time " << std::hexfloat << Time::GameTime() << " real "
             << Time::UnscaledTime();
        journal.push_back(line.str());
    }

    Journal& journal;
};

Journal RecordScriptedRun() {
    // Both recordings must start from a fresh engine, or frame counts and times would carry over
    // from the run before.
    Engine::Reset();
    Journal journal;
    GameObject::Create("Script")->AddComponent<Scripted>(journal);
    Engine::Current().RunFrames(120);
    std::ostringstream end;
    end << "end " << std::hexfloat << Time::GameTime() << " " << Time::UnscaledTime();
    journal.push_back(end.str());
    Engine::Reset();  // while the journal the components write to still exists
    return journal;
}

TEST_F(FrameLoopTest, TwoRunsOfTheSameScriptAreIdentical) {
    const Journal first = RecordScriptedRun();
    const Journal second = RecordScriptedRun();

    EXPECT_EQ(first, second);
    // Guards against two runs that agree because little happened. At 60 frames a second the scales
    // give about 20/60 + 30/120 + 70/30 = 2.9 seconds of game time, under twelve ticks of 0.25.
    // Each wait ends on a whole frame, which loses some, so the bound is a loose 8.
    EXPECT_GE(std::count_if(first.begin(), first.end(), [](const auto& s) { return s.starts_with("ticker"); }), 8);
    EXPECT_EQ(std::count_if(first.begin(), first.end(), [](const auto& s) { return s.starts_with("pulse"); }), 3);
    EXPECT_NE(std::find(first.begin(), first.end(), "doomed.OnDestroyed"), first.end());
}

// What the whole program shares lives in the engine: a quit leaves it (what a quitting game still reads), a reset
// starts it afresh; modules, the engine's own machinery, go at the quit.
struct Counter {
    int value = 0;
};
struct CountingModule : EngineModule {
    int value = 0;
};

TEST_F(FrameLoopTest, SharedStateOutlivesAQuitAndEndsWithAReset) {
    engine().State<Counter>().value = 3;
    engine().GetModule<CountingModule>().value = 3;
    // Compares addresses: repeated calls must hand out the same object, not equal copies.
    EXPECT_EQ(&engine().State<Counter>(), &engine().State<Counter>());
    engine().Quit();
    EXPECT_EQ(engine().State<Counter>().value, 3);
    // Asking after the quit yields a new module with its default value, so the 3 stored before is
    // gone.
    EXPECT_EQ(engine().GetModule<CountingModule>().value, 0);
    Engine::Reset();
    EXPECT_EQ(engine().State<Counter>().value, 0);
}

}  // namespace
}  // namespace OrcaWorks::Platform
