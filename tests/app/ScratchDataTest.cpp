/*
 * Checks the temporary data folder that a command's run owns: its name, its permissions, its
 * removal, and the clearing of folders left by runs whose process has ended. The fixture points
 * TMPDIR at an empty folder, so the sweep made when a ScratchData is constructed sees only what a
 * test put there. Process ids in the folder names decide what is stale, so the tests use their own
 * id for a live run and that of a finished child for a dead one.
 */
#include "commands/ScratchData.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include "platform/storage/DataDirectory.h"
#include "support/EngineTest.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

namespace fs = std::filesystem;

// The scratch folders go to TMPDIR; each test gets a TMPDIR of its own.
class ScratchDataTest : public Testing::EngineTest {
protected:
    // The base class goes first because TempDir is used here; TearDown undoes the steps in the
    // opposite order.
    void SetUp() override {
        Testing::EngineTest::SetUp();
        // The value is copied, since the pointer from getenv may not survive the setenv below. An
        // unset variable leaves the optional empty, and TearDown then unsets it again.
        if (const char* previous = std::getenv("TMPDIR")) previousTemporary = previous;
        temporary = TempDir() / "tmp";
        fs::create_directories(temporary);
        ::setenv("TMPDIR", temporary.c_str(), 1);
    }
    void TearDown() override {
        if (previousTemporary) {
            ::setenv("TMPDIR", previousTemporary->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
        Testing::EngineTest::TearDown();
    }

    // The id of a process that has ended.
    static pid_t EndedProcess() {
        // The child leaves through _exit, so it runs none of the test program's exit handlers.
        // Waiting for it matters: until it is reaped, its id still belongs to a zombie and would
        // look alive.
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }

    fs::path temporary;
    std::optional<std::string> previousTemporary;
};

TEST_F(ScratchDataTest, EachRunGetsAFreshPrivateFolderThatNobodyCouldHaveMadeFirst) {
    const std::string pid = std::to_string(::getpid());
    // What a run named its folder before: anyone could make it first, and the run would use theirs.
    fs::create_directory(temporary / ("trailknot-replay-" + pid));
    fs::path first;
    {
        // Both objects share the command name and process id, so only the six random characters
        // keep their folders apart, as in trailknot-replay-4242-a1B2c3.
        const ScratchData scratch("replay");
        const ScratchData other("replay");
        first = scratch.Folder();
        EXPECT_EQ(first.parent_path(), temporary);
        EXPECT_TRUE(
            std::regex_match(first.filename().string(), std::regex("trailknot-replay-" + pid + "-[A-Za-z0-9]{6}")))
            << first;
        EXPECT_NE(first, other.Folder());
        struct stat status {};
        ASSERT_EQ(::stat(first.c_str(), &status), 0);
        // The mask keeps the permission bits alone: everything for the owner, nothing for group or
        // others.
        EXPECT_EQ(status.st_mode & 0777, 0700u);
        EXPECT_EQ(Platform::DataDirectory::Get(), other.Folder().string()) << "the latest is the data directory";
    }
    // The path was copied out of the inner block, whose end destroyed both objects.
    EXPECT_FALSE(fs::exists(first)) << "removed when the run ends";
    EXPECT_TRUE(fs::exists(temporary / ("trailknot-replay-" + pid))) << "a live run's folder is not touched";
}

TEST_F(ScratchDataTest, FoldersLeftByKilledRunsAreRemovedAndNothingElse) {
    const std::string gone = std::to_string(EndedProcess());
    const std::string alive = std::to_string(::getpid());
    // Stale names come with and without the random ending, and from another command than the one
    // run below; both forms must be recognised.
    const fs::path leftBehind[] = {temporary / ("trailknot-replay-" + gone + "-a1B2c3"),
                                   temporary / ("trailknot-render-" + gone)};
    // Each of these fails one condition: the process is alive, there is no process id, or the
    // prefix is a different one.
    const fs::path kept[] = {temporary / ("trailknot-render-" + alive + "-x9Y8z7"), temporary / "trailknot-notes",
                             temporary / ("other-replay-" + gone)};
    // The inner folder makes sure that a stale folder with contents is removed too.
    for (const fs::path& folder : leftBehind) fs::create_directories(folder / "SaveData");
    for (const fs::path& folder : kept) fs::create_directories(folder);
    // A link with a stale name: removing it must not reach what it points to.
    const fs::path target = TempDir() / "precious";
    fs::create_directory(target);
    fs::create_directory_symlink(target, temporary / ("trailknot-demo-" + gone));

    // Constructing the object is what clears the stale folders, so the checks follow at once.
    const ScratchData scratch("render");
    for (const fs::path& folder : leftBehind) EXPECT_FALSE(fs::exists(folder)) << folder;
    for (const fs::path& folder : kept) EXPECT_TRUE(fs::exists(folder)) << folder;
    // The link itself stays as well, although its name carries the id of an ended process.
    EXPECT_TRUE(fs::is_symlink(temporary / ("trailknot-demo-" + gone)));
    EXPECT_TRUE(fs::is_directory(target));
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
