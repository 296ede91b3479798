/*
 * Runs the replay command in process, looking at what it leaves behind and at what it reads from
 * saved data. One test keeps a coroutine waiting in the engine and expects its frame to be
 * destroyed by the time the command returns. The other writes a save file by hand before each run
 * and reads the resulting gold from the JSON report on the output stream.
 */
#include "commands/CommandRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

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
    // The guard lives in the coroutine's frame. The loop below never ends, so its destructor runs
    // only when the frame itself is destroyed, which makes `alive` a count of live frames.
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
    // The routine must have run to its first wait already; otherwise the zero expected at the end
    // would prove nothing.
    ASSERT_EQ(alive, 1);
    std::ostringstream out;
    std::ostringstream err;
    const std::string replay = TRAILKNOT_SOURCE_DIR "/content/replays/level01.replay.json";
    EXPECT_EQ(RunCommand("replay", {replay}, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("\"result\":\"won\""), std::string::npos) << out.str();
    EXPECT_EQ(alive, 0) << "a routine still waiting when the command returns would leak its frame";
}

TEST_F(ReplayCommandTest, GoldSavedWithAnotherTypeNeverEndsTheRunAndEveryStarStillCounts) {
    // The replay collects four stars worth one gold each. A saved 5 gives 5 + 4 = 9; a negative
    // amount or a value that is not a number counts as 0, giving 4.
    const struct {
        const char* saved;
        double gold;
    } cases[] = {
        {R"({"type": "int", "value": 5})", 9.0},
        {R"({"type": "double", "value": -5.0})", 4.0},
        {R"({"type": "string", "value": "lots"})", 4.0},
        {R"({"type": "bool", "value": true})", 4.0},
        {R"({"type": "stack", "value": ["GameWonState"]})", 4.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        const std::filesystem::path dataDir = TempDir() / "gold";
        // The folder is emptied for each case, so that gold saved by the run before is not carried
        // over.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        std::ofstream(dataDir / "Save.dat") << R"({"Orca.Currency.GOLD": )" << c.saved << "}";
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunCommand(
            "replay",
            {TRAILKNOT_SOURCE_DIR "/tests/session/scenarios/stars.replay.json", "--data-dir", dataDir.string()}, out,
            err);
        // The restart comes before the ASSERT, which would leave the test at once on a failure.
        // The status and both streams are already held in locals.
        RestartApplication();
        ASSERT_EQ(status, 0) << err.str();
        const nlohmann::json report = nlohmann::json::parse(out.str());
        EXPECT_EQ(report["starsCollected"].size(), 4u);
        EXPECT_EQ(report["gold"], c.gold);
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
