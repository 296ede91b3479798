/*
 * Checks the play command from two sides: the ordering of level files is called directly, while
 * argument handling goes through CommandRunner with string streams in place of the console. The
 * refusal cases build small content folders under the fixture's temporary directory, then expect
 * status 2 and some text on the error stream.
 */
#include "commands/PlayCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commands/CommandRunner.h"
#include "support/EngineTest.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

// The command as the executable runs it: through the command table, its flag parser and its runner.
int RunCommand(const std::string& name, std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    // The runner expects the command's name as the first element, with no program name before it.
    args.insert(args.begin(), name);
    return CommandRunner::Run(args, out, err);
}

// Only the file name decides, not the folder: other/ice.json lands between barrel and level2b. The
// names level2b and levels have more than digits after "level", so they sort among the others.
TEST(PlayCommandTest, MainLevelsComeFirstByNumberThenTheOthersByName) {
    std::vector<std::filesystem::path> files = {
        "levels/snake.json",   "levels/level10.json", "other/ice.json",      "levels/level02.json",
        "levels/level2b.json", "levels/levels.json",  "levels/level01.json", "levels/barrel.json",
    };
    SortIntoPlayOrder(files);
    const std::vector<std::filesystem::path> expected = {
        "levels/level01.json", "levels/level02.json", "levels/level10.json", "levels/barrel.json",
        "other/ice.json",      "levels/level2b.json", "levels/levels.json",  "levels/snake.json",
    };
    EXPECT_EQ(files, expected);
}

class PlayCommandRefusalTest : public Testing::EngineTest {};

// Everything here is refused before a window would open.
TEST_F(PlayCommandRefusalTest, BadArgumentsAndUnusableLevelsAreRefusedWithAMessage) {
    const std::filesystem::path empty = TempDir() / "empty";
    std::filesystem::create_directories(empty / "levels");
    const std::filesystem::path broken = TempDir() / "broken";
    std::filesystem::create_directories(broken / "levels");
    // The JSON stops inside the board array, so the file is found but can't be parsed. The
    // temporary stream closes at the end of the statement, which puts the text on disk before the
    // command reads it.
    std::ofstream(broken / "levels" / "level01.json") << R"({"board": ["0 0",)";

    const std::vector<std::vector<std::string>> cases = {
        {"--zoom", "2"},
        {"extra"},
        {"--content"},
        {"--frames", "0"},
        {"--frames", "many"},
        {"--screenshot", ""},
        {"--content", (TempDir() / "missing").string()},
        {"--content", empty.string()},
        {"--content", broken.string()},
    };
    for (const auto& args : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunCommand("play", args, out, err), 2) << testing::PrintToString(args);
        EXPECT_FALSE(err.str().empty()) << testing::PrintToString(args);
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
