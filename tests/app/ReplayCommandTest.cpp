/*
 * Checks that the replay command, run in the test's own process, plays a level to its win and also
 * ends routines that were still waiting. A coroutine that can't finish by itself serves as the
 * probe: its guard raises a counter when built and lowers it when the frame is destroyed.
 */
#include "commands/CommandRunner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/async/Routine.h"
#include "platform/async/Wait.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

// The command as the executable runs it: through the command table, its flag parser and its runner.
int RunCommand(const std::string& name, std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    args.insert(args.begin(), name);
    return CommandRunner::Run(args, out, err);
}

// Counts itself alive while its frame exists.
Platform::Routine WaitForever(int& alive) {
    // The guard lives in the coroutine frame. Since the loop below has no exit, destroying the
    // suspended frame is the only way its destructor runs.
    struct Guard {
        int& alive;
        explicit Guard(int& count) : alive(count) { ++alive; }
        ~Guard() { --alive; }
    } guard(alive);
    while (true) co_await Platform::Wait::NextFrame();
}

using ReplayCommandTest = Testing::FrameworkTest;

TEST_F(ReplayCommandTest, EndsTheRunSoWaitingRoutinesAreFreed) {
    int alive = 0;
    Platform::GameObject::Create("Waiter")->AddComponent<Platform::Component>()->StartRoutine(WaitForever(alive));
    // Without this check, a routine that had not started would also leave the count at 0 and pass
    // the last expectation.
    ASSERT_EQ(alive, 1);
    std::ostringstream out;
    std::ostringstream err;
    const std::string replay = TRAILKNOT_SOURCE_DIR "/content/replays/level01.replay.json";
    EXPECT_EQ(RunCommand("replay", {replay}, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("\"result\":\"won\""), std::string::npos) << out.str();
    EXPECT_EQ(alive, 0) << "a routine still waiting when the command returns would leak its frame";
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
