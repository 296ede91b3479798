/*
 * Checks the text form of a replay in both directions: Parse turns JSON into a replay, Format
 * turns a replay into text that must parse to the same values, and Read starts from a path.
 * Refusals arrive as ReplayFileError, whose message begins with the file's name and then says
 * where the fault lies: a line and column, an entry such as taps[0].cell, or the file as a whole.
 * The name given to Parse matters twice, in those messages and as the place from which the level
 * path is resolved.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "content/ReplayFile.h"
#include "content/ReplayFileWriter.h"

namespace OrcaWorks::TrailKnot::Content {
namespace {

TEST(ReplayFileTest, ReadsLevelSeedTapsAndUntilWithTheLevelRelativeToTheReplay) {
    const ReplayFile replay = ReplayFileReader::Parse(
        R"({"level": "../levels/a.json", "seed": 7, "until": 30, "expect": "won",
            "taps": [{"at": 0.5, "cell": [2, 0]}, {"at": 1.25, "screen": [540, 900.5]},
                     {"at": 2, "cell": [0, 1], "sweep": [[1, 1], [2, 2]]}, {"at": 3, "screen": [1, 2], "sweep": [[3, 4]]}]})",
        "content/replays/a.replay.json");
    // The level is resolved from the replay's folder and the dots are folded away: content/replays
    // with ../levels/a.json gives content/levels/a.json.
    EXPECT_EQ(replay.levelPath, "content/levels/a.json");
    EXPECT_EQ(replay.seed, 7u);
    EXPECT_EQ(replay.expect, "won");
    ASSERT_TRUE(replay.until.has_value());
    EXPECT_DOUBLE_EQ(*replay.until, 30.0);
    ASSERT_EQ(replay.taps.size(), 4u);
    EXPECT_EQ(replay.taps[0].cell, Platform::Vector2Int(2, 0));
    EXPECT_FALSE(replay.taps[0].screen.has_value());
    EXPECT_EQ(replay.taps[1].screen->x, 540.0f);
    EXPECT_DOUBLE_EQ(replay.taps[1].at, 1.25);
    EXPECT_TRUE(replay.taps[0].sweepCells.empty());
    EXPECT_EQ(replay.taps[2].sweepCells, (std::vector<Platform::Vector2Int>{{1, 1}, {2, 2}}));
    ASSERT_EQ(replay.taps[3].sweepScreen.size(), 1u);
    EXPECT_EQ(replay.taps[3].sweepScreen[0].y, 4.0f);
    // A sweep without 'sweepAt' is valid and leaves the times empty, and a tap without 'release'
    // leaves it unset rather than zero.
    EXPECT_TRUE(replay.taps[3].sweepAt.empty());
    EXPECT_FALSE(replay.taps[3].release.has_value());
}

// What the window records: each sweep point at its time and when the pointer was let go; the file the writer
// makes reads back the same, where it starts included.
TEST(ReplayFileTest, TimedSweepsReleasesAndTheStartScreenReadBackAsWritten) {
    ReplayFile replay;
    // The writer has to put this in a form that resolves from the folder r/. Copied as it stands,
    // it would read back as r/levels/a.json.
    replay.levelPath = "levels/a.json";
    replay.seed = 42;
    replay.start = ReplayStart::MainMenu;
    replay.until = 9.5;
    replay.expect = "unfinished";
    ReplayTap press;
    // One third has no exact decimal form, so the writer must print enough digits for the same
    // double to come back. The first sweep point has this very time, which is allowed: a point may
    // coincide with the press but not come before it.
    press.at = 1.0 / 3.0;
    press.screen = Platform::Vector2(540.5f, 900.25f);
    press.sweepScreen = {{541.0f, 910.0f}, {560.0f, 930.0f}};
    press.sweepAt = {1.0 / 3.0, 0.35};
    press.release = 0.75;
    ReplayTap button;
    // Pressed at 0.75, the moment the first tap is released. The order rule refuses only an
    // earlier time, so this is still a valid replay.
    button.at = 0.75;
    button.button = "Play";
    button.release = 1.25;
    replay.taps = {press, button};

    const ReplayFile read =
        ReplayFileReader::Parse(ReplayFileWriter::Format(replay, "r/a.replay.json"), "r/a.replay.json");
    EXPECT_EQ(read.levelPath, replay.levelPath);
    EXPECT_EQ(read.seed, 42u);
    EXPECT_EQ(read.start, ReplayStart::MainMenu);
    EXPECT_EQ(read.until, 9.5);
    EXPECT_EQ(read.expect, "unfinished");
    ASSERT_EQ(read.taps.size(), 2u);
    EXPECT_EQ(read.taps[0].at, press.at) << "times come back to the last bit, so the replay taps in the same frame";
    EXPECT_EQ(read.taps[0].screen, press.screen);
    EXPECT_EQ(read.taps[0].sweepScreen, press.sweepScreen);
    EXPECT_EQ(read.taps[0].sweepAt, press.sweepAt);
    EXPECT_EQ(read.taps[0].release, 0.75);
    EXPECT_EQ(read.taps[1].button, "Play");
    EXPECT_EQ(read.taps[1].release, 1.25);
}

// Text that is not valid JSON is located by line and column, while valid JSON with a wrong entry
// is located by the path to that entry.
TEST(ReplayFileTest, BrokenFilesAreRefusedWithTheEntryNamed) {
    using namespace std::string_literals;
    // The number 1e400 follows 36 characters and so is reported at column 37; a lone brace is
    // reported one past its end, at column 2. Cell coordinates run from 0 to 39, so 40 is the
    // first one refused. A tap lasts until its release or, without one, until its last sweep time:
    // a press at 1 swept until 4 makes a following tap at 2 too early.
    const struct {
        std::string text;
        // The beginning of the expected error text; it may stop before the sentence does.
        std::string message;
    } cases[] = {
        {"{", "r.json:1:2: not valid JSON: syntax error"},
        {R"({"level": "a.json", "taps": [{"at": 1e400, "cell": [0, 0]}]})",
         "r.json:1:37: not valid JSON: number overflow parsing '1e400'"},
        {"{\"level\": \"a.json\"}\n\0"s, "r.json:2:1: not valid JSON: a NUL byte"},
        {"{\"level\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}",
         "r.json:1:42: not valid JSON: nested deeper"},
        {R"({"level": "a.json", "taps": [{"at": 1, "cell": [40, 0]}]})",
         "r.json: taps[0].cell: must be a pair of cell coordinates [column, row] from 0 to 39"},
        {R"({"level": "a.json", "taps": [{"at": 1, "screen": [0, 1e300]}]})",
         "r.json: taps[0].screen: must be a pair of pixel coordinates from -100000 to 100000"},
        {"[]", "r.json: top level: must be an object"},
        {R"({"taps": []})", "r.json: level: must name the level file"},
        {R"({"level": "a.json", "speed": 2})", "r.json: speed: unknown field"},
        {R"({"level": "a.json", "expect": "win"})", "r.json: expect: must be \"won\""},
        {R"({"level": "a.json", "seed": -1})", "r.json: seed: must be a whole number from 0"},
        {R"({"level": "a.json", "taps": {}})", "r.json: taps: must be a list of taps"},
        {R"({"level": "a.json", "taps": [{"cell": [0, 0]}]})", "r.json: taps[0]: missing field 'at'"},
        {R"({"level": "a.json", "taps": [{"at": "soon", "cell": [0, 0]}]})", "r.json: taps[0].at: must be a number"},
        {R"({"level": "a.json", "taps": [{"at": 1}]})",
         "r.json: taps[0]: needs exactly one of 'cell', 'screen' or 'button'"},
        {R"({"level": "a.json", "taps": [{"at": 1, "button": "Play", "screen": [1, 2]}]})",
         "r.json: taps[0]: needs exactly one of"},
        {R"({"level": "a.json", "taps": [{"at": 1, "button": ""}]})", "r.json: taps[0].button: must name a button"},
        {R"({"level": "a.json", "start": "title"})", "r.json: start: must be \"level\" or \"menu\""},
        {R"({"level": "a.json", "taps": [{"at": 1, "cell": [0, -1]}]})",
         "r.json: taps[0].cell: must be a pair of cell"},
        {R"({"level": "a.json", "taps": [{"at": 1, "screen": [1]}]})", "r.json: taps[0].screen: must be a pair"},
        {R"({"level": "a.json", "taps": [{"at": 1, "cell": [0, 0], "sweep": []}]})",
         "r.json: taps[0].sweep: must be a list of cells"},
        {R"({"level": "a.json", "taps": [{"at": 1, "cell": [0, 0], "sweep": [[1, 0.5]]}]})",
         "r.json: taps[0].sweep[0]: must be a pair of cell"},
        {R"({"level": "a.json", "taps": [{"at": 1, "button": "Play", "sweep": [[1, 1]]}]})",
         "r.json: taps[0].sweep: a button is tapped"},
        {R"({"level": "a.json", "taps": [{"at": 2, "cell": [0, 0]}, {"at": 1, "cell": [0, 0]}]})",
         "r.json: taps[1].at: taps must be in time order"},
        {R"({"level": "a.json", "taps": [{"at": 1, "cell": [0, 0], "release": 3}, {"at": 2, "cell": [0, 0]}]})",
         "r.json: taps[1].at: taps must be in time order, each after the last release"},
        {R"({"level": "a.json", "taps": [{"at": 1, "cell": [0, 0], "sweep": [[1, 1]], "sweepAt": [4]},
                                         {"at": 2, "cell": [0, 0]}]})",
         "r.json: taps[1].at: taps must be in time order"},
        {R"({"level": "a.json", "taps": [{"at": 1, "cell": [0, 0], "release": 0.5}]})",
         "r.json: taps[0].release: must not come before the press"},
        {R"({"level": "a.json", "taps": [{"at": 1, "cell": [0, 0], "release": "later"}]})",
         "r.json: taps[0].release: must be a number"},
        {R"({"level": "a.json", "taps": [{"at": 1, "cell": [0, 0], "sweepAt": [1]}]})",
         "r.json: taps[0].sweepAt: gives the times of a 'sweep', and there is none"},
        {R"({"level": "a.json", "taps": [{"at": 1, "cell": [0, 0], "sweep": [[1, 1], [2, 2]], "sweepAt": [1]}]})",
         "r.json: taps[0].sweepAt: must be a list of times, one for each point"},
        {R"({"level": "a.json", "taps": [{"at": 1, "cell": [0, 0], "sweep": [[1, 1], [2, 2]], "sweepAt": [1.5, 1.2]}]})",
         "r.json: taps[0].sweepAt[1]: must not come before the press or the point before it"},
        {R"({"level": "a.json", "taps": [{"at": 1, "screen": [0, 0], "sweep": [[1, 1]], "sweepAt": [2], "release": 1.5}]})",
         "r.json: taps[0].sweepAt[0]: must not come after the 'release'"},
    };
    for (const auto& c : cases) {
        try {
            ReplayFileReader::Parse(c.text, "r.json");
            // Reached only if nothing was thrown. It fails the test without leaving the loop, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ReplayFileError& e) {
            // Searching backwards from position 0 can match only at 0, so this asks whether the
            // error begins with the message.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

TEST(ReplayFileTest, TooManyTapsAreRefused) {
    std::string taps = R"({"at": 0, "cell": [0, 0]})";
    // With the tap from the line above this makes MAX_TAPS + 1, one too many. They share the time
    // 0, which is valid order, so the count is what gets refused.
    for (std::size_t i = 0; i < ReplayFileReader::MAX_TAPS; ++i) taps += R"(, {"at": 0, "cell": [0, 0]})";
    EXPECT_THROW(ReplayFileReader::Parse(R"({"level": "a.json", "taps": [)" + taps + "]}", "r.json"), ReplayFileError);
}

TEST(ReplayFileTest, ByteOrderMarkIsSkipped) {
    // The mark is the three bytes EF BB BF of UTF-8. The last escape ends at the brace because
    // that is no hexadecimal digit; a digit or a letter from a to f there would be taken into it.
    EXPECT_EQ(ReplayFileReader::Parse("\xEF\xBB\xBF{\"level\": \"a.json\"}", "r/x.json").levelPath, "r/a.json");
}

TEST(ReplayFileTest, FilesThatAreNotReadableTextAreRefusedByName) {
    const std::string missing = std::string(TRAILKNOT_TEST_DIR) + "/missing.replay.json";
    const std::string folder = TRAILKNOT_TEST_DIR;
    // The device /dev/zero never comes to an end, so the limit has to be applied while bytes are
    // read; waiting for the end of the file would exhaust memory. The folder has a message of its
    // own, apart from that of a file that cannot be read.
    const std::pair<std::string, std::string> cases[] = {
        {missing, missing + ": cannot read the file: No such file or directory"},
        {folder, folder + ": is a directory, not a file"},
        {"/dev/zero", "/dev/zero: the file is larger than 1024 KiB"},
    };
    for (const auto& [path, message] : cases) {
        try {
            ReplayFileReader::Read(path);
            ADD_FAILURE() << "accepted " << path;
        } catch (const ReplayFileError& e) {
            // The whole text is compared here, unlike the beginnings checked for broken files, so
            // nothing may follow the reason.
            EXPECT_EQ(e.what(), message);
        }
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Content
