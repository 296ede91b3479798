// The files commands write at paths the user names: what is there must stay what it was unless it is a file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "commands/CommandRunner.h"
#include "content/ReplayFile.h"
#include "support/FrameworkTest.h"
#include "support/PngReader.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

namespace fs = std::filesystem;

const std::string LEVEL = TRAILKNOT_SOURCE_DIR "/content/levels/level01.json";
const std::string ICE = TRAILKNOT_SOURCE_DIR "/content/levels/ice.json";

int RunWords(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    return CommandRunner::Run(words, out, err);
}

using OutputPathsTest = Testing::FrameworkTest;

// A rename would put a regular file in place of the FIFO (or, as root, of a device such as /dev/full) and report
// success. Each is refused before the command's work: no level played, no search, no window.
TEST_F(OutputPathsTest, ATargetThatIsNotARegularFileIsRefusedBeforeTheWorkAndLeftAsItWas) {
    const fs::path fifo = TempDir() / "pipe";
    // The FIFO has no reader, so a command that simply opened it for writing would block here
    // instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = TempDir() / "folder";
    fs::create_directory(folder);
    // Each target brings its own test of being untouched: the FIFO must still be a FIFO, and the
    // folder must still be empty, which also catches a temporary file left inside it. The lambdas
    // capture nothing, so they convert to plain function pointers.
    struct Target {
        fs::path path;
        const char* reason;
        bool (*unchanged)(const fs::path&);
    };
    const Target targets[] = {
        {fifo, "a FIFO, not a regular file", [](const fs::path& p) { return fs::is_fifo(p); }},
        {folder, "a folder, not a regular file", [](const fs::path& p) { return fs::is_empty(p); }},
    };
    for (const Target& target : targets) {
        // These are the four flags that name an output file, each run against both targets: eight
        // runs in all.
        const std::vector<std::vector<std::string>> commands = {
            {"render", LEVEL, "--out", target.path},
            {"solve", ICE, "--out", target.path},
            {"play", "--frames", "1", "--screenshot", target.path},
            {"play", "--frames", "1", "--record", target.path},
        };
        for (const auto& words : commands) {
            SCOPED_TRACE(::testing::PrintToString(words));
            std::ostringstream out, err;
            EXPECT_EQ(RunWords(words, out, err), 2);
            // The whole error text is compared, so a second message or a progress note before the
            // refusal would fail as well.
            EXPECT_EQ(err.str(), target.path.string() + ": " + target.reason +
                                     "; give a file's path, or - for the standard output\n");
            EXPECT_EQ(out.str(), "") << "nothing was done";
            EXPECT_TRUE(target.unchanged(target.path));
            // Each command needs a fresh application, even after one that was refused.
            RestartApplication();
        }
    }
}

TEST_F(OutputPathsTest, ADashWritesTheOutputToTheStandardOutputAndTheNotesBesideIt) {
    std::ostringstream out, err;
    // With "-" the image bytes go to `out` and the note about them to `err`; mixing the two would
    // spoil a PNG piped to another program.
    ASSERT_EQ(RunWords({"render", LEVEL, "--out", "-", "--width", "54", "--height", "96"}, out, err), 0) << err.str();
    const std::string png = out.str();
    const Platform::Image image = Testing::PngReader::Decode({png.begin(), png.end()});
    EXPECT_EQ(image.Width(), 54);
    // The dash stands in the note where the path would be, and 0.00 s is the moment rendered when
    // no --at is given.
    EXPECT_EQ(err.str(), "-: 54x96, 0.00 s after ready\n");
    // The dash must not be taken as a file name in the working directory.
    EXPECT_FALSE(fs::exists("-"));
    RestartApplication();

    std::ostringstream replay, notes;
    ASSERT_EQ(RunWords({"solve", ICE, "--min-gap", "0.2", "--out", "-"}, replay, notes), 0) << notes.str();
    // An opening brace as the first character shows that no note was written ahead of the JSON.
    EXPECT_EQ(replay.str().front(), '{') << "the replay alone";
    EXPECT_NE(replay.str().find("\"expect\": \"won\""), std::string::npos) << replay.str();
    EXPECT_NE(notes.str().find("ice: wrote -"), std::string::npos) << notes.str();
}

TEST_F(OutputPathsTest, AReplayInAMissingFolderIsRefusedBeforeTheSearch) {
    // Neither the folder nor the file is created, and the message must name the folder, since that
    // is what the user has to make.
    const fs::path missing = TempDir() / "missing" / "ice.replay.json";
    std::ostringstream out, err;
    EXPECT_EQ(RunWords({"solve", ICE, "--out", missing.string()}, out, err), 2);
    EXPECT_EQ(err.str(), missing.string() + ": no folder " + missing.parent_path().string() +
                             "; give a file's path, or - for the standard output\n");
    EXPECT_EQ(out.str(), "");
}

TEST_F(OutputPathsTest, AFolderThatCannotBeWrittenIsNamedWithTheReason) {
    // Permission bits do not hold root back, so the refusal could not be provoked.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes in any folder";
    const fs::path locked = TempDir() / "locked";
    fs::create_directory(locked);
    // The folder can still be listed and entered, but no file can be created in it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    std::ostringstream lockedOut, lockedErr;
    const int status = RunWords({"solve", ICE, "--out", (locked / "ice.replay.json").string()}, lockedOut, lockedErr);
    // Full rights are given back before anything is checked, so the folder can be cleaned up even
    // when an expectation fails; the status is kept in a variable for that reason.
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(status, 2);
    EXPECT_NE(lockedErr.str().find("cannot write in " + locked.string() + " (Permission denied)"), std::string::npos)
        << lockedErr.str();
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
