/*
 * Runs the render command in process and judges it by the PNG it writes. The fixture's helper adds
 * an output path and a small size to the arguments, runs the command and decodes the file, so that
 * tests can compare pixels. A level and a replay are both rendered, and refused arguments must
 * leave no file behind. The application is restarted between two successful renders in one test.
 */
#include "commands/CommandRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/storage/FileSystem.h"
#include "support/FrameworkTest.h"
#include "support/PngReader.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

// The command as the executable runs it: through the command table, its flag parser and its runner.
int RunCommand(const std::string& name, std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    args.insert(args.begin(), name);
    return CommandRunner::Run(args, out, err);
}

const std::string LEVEL = TRAILKNOT_SOURCE_DIR "/content/levels/level01.json";
const std::string REPLAY = TRAILKNOT_SOURCE_DIR "/content/replays/snake.replay.json";

class RenderCommandTest : public Testing::FrameworkTest {
protected:
    // Runs the command and decodes the image it wrote.
    Platform::Image Render(std::vector<std::string> args) {
        const std::string path = (TempDir() / "frame.png").string();
        // The flags are added after the test's own arguments, so a test gives only its input and
        // what it varies.
        args.insert(args.end(), {"--out", path, "--width", "216", "--height", "384"});
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunCommand("render", args, out, err), 0) << err.str();
        EXPECT_NE(out.str().find(path), std::string::npos) << out.str();
        // The image is returned decoded, so a second call may write over the same file while the
        // first result is still in use.
        return Testing::PngReader::Read(path);
    }
};

TEST_F(RenderCommandTest, WritesTheLevelAsAPngOfTheAskedSize) {
    const Platform::Image image = Render({LEVEL});
    EXPECT_EQ(image.Width(), 216);
    EXPECT_EQ(image.Height(), 384);
    // Every fourth pixel both ways gives 54 by 96 samples, enough to tell a drawn level from a
    // blank or nearly plain frame.
    std::set<Platform::Image::Pixel> colours;
    for (int y = 0; y < image.Height(); y += 4)
        for (int x = 0; x < image.Width(); x += 4) colours.insert(image.GetPixel(x, y));
    EXPECT_GT(colours.size(), 3u) << "background, tiles, slots and characters";
}

TEST_F(RenderCommandTest, ReplayIsPlayedUpToTheAskedMoment) {
    const Platform::Image atReady = Render({REPLAY});
    RestartApplication();
    // The first image is of the moment the level is ready, the second of six seconds into the
    // replay. Both are the same size, so a difference lies in the pixels.
    EXPECT_NE(Render({REPLAY, "--at", "6"}), atReady) << "taps were played: snakes have left the board";
}

TEST_F(RenderCommandTest, BadArgumentsAreRefusedWithAMessage) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {LEVEL, "--zoom", "2"},
        {LEVEL, "--at"},
        {LEVEL, "--at", "-1"},
        {LEVEL, "--at", "soon"},
        {LEVEL, "--width", "0"},
        {LEVEL, "--height", "5000"},
        {LEVEL, LEVEL},
        {"no/such/level.json"},
        {"no/such/session.replay.json"},
    };
    const std::string path = (TempDir() / "refused.png").string();
    // Each case is copied because the output flag is added to it. For the case ending in "--at"
    // this puts "--out" where the number should be, which must be refused too.
    for (std::vector<std::string> args : cases) {
        args.insert(args.end(), {"--out", path});
        SCOPED_TRACE(::testing::PrintToString(args));
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunCommand("render", args, out, err), 2);
        EXPECT_NE(err.str(), "");
        // All cases share one path, so a file written by any of them would be noticed at once.
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
