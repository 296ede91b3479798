/*
 * Checks output that goes either to a path or, for a dash, to a stream the caller passes in. The
 * target is examined when the object is built and again at the write, because it can change in
 * between, and both report a bad one by throwing Refused. Regular files are replaced, links are
 * followed to the file they name, and anything else is left as it was.
 */
#include "platform/storage/OutputFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "platform/storage/FileSystem.h"
#include "platform/storage/TemporaryDirectory.h"

namespace OrcaWorks::Platform {
namespace {

using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// Compared as raw bytes, so it need not be a whole picture. 0x89 makes sure that a byte above 127
// passes through unchanged.
const Bytes PICTURE = {0x89, 'P', 'N', 'G', 1, 2, 3};

TEST(OutputFileTest, FilesAreWrittenAndReplacedAndALinkKeepsPointingAtTheNewContent) {
    const Testing::TemporaryDirectory dir;
    std::ostringstream standardOutput;
    OutputFile(dir / "new.png").Write(PICTURE, standardOutput);
    EXPECT_EQ(FileSystem::ReadAllBytes(dir / "new.png"), PICTURE);

    FileSystem::WriteAllBytes(dir / "old.png", {1});
    fs::create_symlink(dir / "old.png", dir / "link.png");
    OutputFile(dir / "link.png").Write(PICTURE, standardOutput);
    EXPECT_TRUE(fs::is_symlink(dir / "link.png")) << "the link stays a link";
    EXPECT_EQ(FileSystem::ReadAllBytes(dir / "old.png"), PICTURE);
    // Has to come before the dash is written: up to here only files were written, and none of that
    // may reach the stream.
    EXPECT_TRUE(standardOutput.str().empty());

    const OutputFile dash(OutputFile::STANDARD_OUTPUT);
    EXPECT_TRUE(dash.IsStandardOutput());
    dash.Write(PICTURE, standardOutput);
    EXPECT_EQ(standardOutput.str(), std::string(PICTURE.begin(), PICTURE.end()));
    // The dash must not have made a file of that name in the working directory.
    EXPECT_FALSE(fs::exists("-"));
}

// Whatever is at the path stays what it was: a rename would have put a regular file in its place.
TEST(OutputFileTest, WhatIsNotARegularFileIsRefusedAndLeftAsItWas) {
    const Testing::TemporaryDirectory dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    // exists() follows links and would call this one missing, so its case checks is_symlink to see
    // the link itself.
    fs::create_symlink(dir / "missing", dir / "dangling");
    FileSystem::WriteAllBytes(dir / "file", {1});
    struct Case {
        std::string path;
        const char* reason;
        // Called after the refusal to look at the disk again. For the two paths that end in
        // shot.png it checks the parent instead: "no" must not have been created, and "file" must
        // still be a regular file.
        std::function<bool()> unchanged;
    };
    const Case cases[] = {
        {"/dev/null", "a device, not a regular file", [] { return fs::is_character_file("/dev/null"); }},
        {dir / "fifo", "a FIFO, not a regular file", [&] { return fs::is_fifo(dir / "fifo"); }},
        {dir / "folder", "a folder, not a regular file", [&] { return fs::is_directory(dir / "folder"); }},
        {dir / "dangling", "a link to nothing", [&] { return fs::is_symlink(dir / "dangling"); }},
        {dir / "no/shot.png", "no folder", [&] { return !fs::exists(dir / "no"); }},
        {dir / "file/shot.png", "Not a directory", [&] { return fs::is_regular_file(dir / "file"); }},
    };
    for (const Case& c : cases) {
        try {
            // Only the constructor runs, so the refusal has to come before there is anything to
            // write.
            OutputFile file(c.path);
            ADD_FAILURE() << "accepted " << c.path;
        } catch (const OutputFile::Refused& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.path + ": ")) << "names the path";
            EXPECT_THAT(e.what(), HasSubstr(c.reason)) << c.path;
            EXPECT_THAT(e.what(), HasSubstr("or - for the standard output")) << c.path;
        }
        EXPECT_TRUE(c.unchanged()) << c.path;
    }
}

TEST(OutputFileTest, ATargetThatChangedAfterTheCheckIsRefusedAtTheWrite) {
    const Testing::TemporaryDirectory dir;
    // Nothing exists at the path yet, which the constructor accepts. The pipe is put there only
    // afterwards, so just the second check can catch it.
    const OutputFile file(dir / "shot.png");
    ASSERT_EQ(::mkfifo((dir / "shot.png").c_str(), 0600), 0);
    std::ostringstream standardOutput;
    // Opening a pipe for writing normally blocks until a reader appears, and there is none here,
    // so the kind of target has to be found out without such an open.
    EXPECT_THROW(file.Write(PICTURE, standardOutput), OutputFile::Refused);
    EXPECT_TRUE(fs::is_fifo(dir / "shot.png"));
}

}  // namespace
}  // namespace OrcaWorks::Platform
