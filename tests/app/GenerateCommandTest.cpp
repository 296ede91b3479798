// `trailknot generate` through the command runner: a request makes level files that the game loads with replays
// that win them, and a request that cannot be met is refused as bad input with what is wrong.
#include "commands/CommandRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commands/CheckCommand.h"
#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "generator/BoardBuilder.h"
#include "session/ReplayRunner.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

// Takes the arguments by value, so that putting the command word in front leaves the caller's list
// as it was.
int Generate(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    args.insert(args.begin(), "generate");
    return CommandRunner::Run(args, out, err);
}

using GenerateCommandTest = Testing::FrameworkTest;

TEST_F(GenerateCommandTest, WritesLevelsTheGameLoadsWithReplaysThatWinThem) {
    const std::filesystem::path levels = TempDir() / "levels";
    const std::filesystem::path replays = TempDir() / "replays";
    std::ostringstream out, err;
    ASSERT_EQ(Generate({"--out", levels.string(), "--replays", replays.string(), "--count", "2", "--size", "5x6",
                        "--kind", "base", "--colours", "2", "--barrels", "1", "--seed", "4"},
                       out, err),
              0)
        << out.str() << err.str();
    EXPECT_NE(out.str().find("made 2 of 2 levels from "), std::string::npos) << out.str();
    // The command ran in this process; the levels are loaded and played in a restarted
    // application, and again after each replay.
    RestartApplication();
    int files = 0;
    // The order of a directory listing is unspecified, so each replay is found by its level's name
    // and not by its position.
    for (const auto& entry : std::filesystem::directory_iterator(levels)) {
        ++files;
        const Content::LoadedLevel level = Content::LevelLoader::Load(entry.path());
        EXPECT_FALSE(level.file.note.empty());
        const std::filesystem::path replayPath = replays / (level.file.name + ".replay.json");
        const Content::ReplayFile replay = Content::ReplayFileReader::Read(replayPath);
        // The replay must lead back to the very file it was made for, as its level path is what a
        // later replay run loads.
        EXPECT_EQ(std::filesystem::path(replay.levelPath), entry.path());
        // Plays the replay through the game's own session, so the win is not taken on the
        // generator's word.
        EXPECT_EQ(Session::ReplayRunner::Run(replay, level.data)["result"], "won") << replayPath;
        RestartApplication();
    }
    // Without this count an empty folder would pass, as the loop would check nothing.
    EXPECT_EQ(files, 2);
}

TEST(GeneratedBoardTest, TheLevelCheckFindsNoFlawInAnyDrawnBoard) {
    // Ice beside a pipe's spawn cell is where the generator and the check could disagree.
    Generator::LevelRequest request;
    request.width = 7;
    request.height = 8;
    request.obstacles = {.ice = 4, .barrels = 2, .pipes = 2};
    int drawn = 0;
    // The seeds are fixed, and a failure names its seed, so the board at fault can be drawn again.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Platform::Random random(seed);
        const Generator::BoardDraw draw = Generator::BoardBuilder::Build(request, random);
        // A draw may end without a level; that counts as a skipped seed here, not as a flaw.
        if (!draw.level) continue;
        ++drawn;
        EXPECT_EQ(FindLevelFlaws(*draw.level), std::vector<std::string>{}) << "seed " << seed;
    }
    // Keeps the skipping from hollowing out the test: at least 11 of the 60 seeds must give a
    // board.
    EXPECT_GT(drawn, 10);
}

TEST_F(GenerateCommandTest, RefusesARequestThatCannotBeMetAsBadInput) {
    const std::string dir = (TempDir() / "out").string();
    // The field says holds a fragment of the expected message, enough to tell which rule refused
    // the request.
    struct Row {
        std::vector<std::string> args;
        const char* says;
    };
    // The sizes are chosen to break one rule each. A 3x3 board has 9 cells, too few for 4 groups
    // of 3, which are 12 characters. On the 4x4 board the characters fit, but one group gives 3 of
    // them, fewer than the 4 that the ice asks for.
    const Row rows[] = {
        {{"--size", "6x7"}, "--out DIR is required"},
        {{"--out", dir, "--size", "12x7"}, "--size must be COLUMNSxROWS with 3 to 11 columns and 3 to 12 rows"},
        {{"--out", dir, "--size", "six"}, "got 'six'"},
        {{"--out", dir, "--kind", "ghost"}, "--kind must be 'base' or 'snake'; got 'ghost'"},
        {{"--out", dir, "--difficulty", "60-20"}, "--difficulty must be MIN-MAX"},
        {{"--out", dir, "--colours", "4", "--groups", "2"}, "--groups 2 is fewer than the 4 colours"},
        {{"--out", dir, "--size", "3x3", "--groups", "4"}, "12 characters (4 groups of 3), 0 holes and 0 pipes do not"},
        {{"--out", dir, "--size", "4x4", "--groups", "1", "--colours", "1", "--ice", "4"},
         "more ice, barrels and bombs (4) than 3 characters"},
        {{"--out", dir, "--colours", "9"}, "--colours"},
    };
    for (const Row& row : rows) {
        std::ostringstream out, err;
        EXPECT_EQ(Generate(row.args, out, err), 2) << row.says;
        EXPECT_NE(err.str().find(row.says), std::string::npos) << err.str();
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
