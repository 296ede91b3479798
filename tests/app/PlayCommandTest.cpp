/*
 * Checks that the play command turns down bad flags and unusable content folders with exit status
 * 2 and a message. The test builds several content folders under its temporary directory, each
 * wrong in one way, then passes them and some malformed flags through the command runner. Two
 * folders that both hold too few levels must give different messages, depending on whether a list
 * file is present.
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
    // The runner expects the command's name as its first word. `args` is a copy, so the caller's
    // list stays as it was for later messages.
    args.insert(args.begin(), name);
    return CommandRunner::Run(args, out, err);
}

class PlayCommandRefusalTest : public Testing::EngineTest {};

// Everything here is refused before a window would open.
TEST_F(PlayCommandRefusalTest, BadArgumentsAndUnusableLevelsAreRefusedWithAMessage) {
    // This folder has the expected levels directory but no file in it, unlike "missing" below,
    // which is never created.
    const std::filesystem::path empty = TempDir() / "empty";
    std::filesystem::create_directories(empty / "levels");
    const std::filesystem::path broken = TempDir() / "broken";
    std::filesystem::create_directories(broken / "levels");
    // The JSON stops in the middle of the board, so the file exists but cannot be parsed.
    std::ofstream(broken / "levels" / "level01.json") << R"({"board": ["0 0",)";
    // Three good levels: too few, since play goes on at index 10 after the last one; with a list and without.
    const std::filesystem::path shortList = TempDir() / "short-list";
    const std::filesystem::path fewFiles = TempDir() / "few-files";
    for (const auto& dir : {shortList, fewFiles}) {
        std::filesystem::create_directories(dir / "levels");
        for (const char* name : {"level01", "level02", "level03"})
            std::filesystem::copy_file(TRAILKNOT_SOURCE_DIR "/tests/session/scenarios/one_group.json",
                                       dir / "levels" / (std::string(name) + ".json"));
    }
    // Only this folder gets a list; it is the one difference between the two short folders.
    std::ofstream(shortList / "levels" / "list.txt") << "level01\nlevel02\nlevel03\n";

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
        {"--content", shortList.string()},
        {"--content", fewFiles.string()},
    };
    for (const auto& args : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunCommand("play", args, out, err), 2) << testing::PrintToString(args);
        EXPECT_FALSE(err.str().empty()) << testing::PrintToString(args);
        if (args.back() == shortList.string()) {
            EXPECT_NE(err.str().find("list.txt:3: the list names 3 levels"), std::string::npos) << err.str();
        }
        if (args.back() == fewFiles.string()) {
            EXPECT_NE(err.str().find("3 level files (*.json) and no list.txt"), std::string::npos) << err.str();
        }
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
