/*
 * Checks that the file helpers replace a file whole or not at all, name the path and the reason
 * when they fail, and touch nothing but their target. Each fixture test works in its own temporary
 * directory, and listing that directory afterwards shows whether a write left something behind.
 * Failures are expected as std::runtime_error, while asking about or deleting something that is
 * missing is not a failure. A write that breaks off half way is provoked by lowering the process's
 * file size limit inside an inner scope.
 */
#include "platform/storage/FileSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "platform/storage/FileSizeLimit.h"
#include "platform/storage/TemporaryDirectory.h"

namespace OrcaWorks::Platform {
namespace {

using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

class FileSystemTest : public ::testing::Test {
protected:
    // Names of everything in the temporary directory, to prove no temporary file is left behind.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives no fixed order, and the callers compare against literal lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    // GoogleTest builds a new fixture for each test, so no test sees another's files.
    Testing::TemporaryDirectory dir;
};

// Gives data in which a lost or repeated block shows. i * 7 alone repeats every 256 bytes, and i /
// 256 shifts each block by one: byte 0 is 0, while byte 256 is 1792 + 1, which is 1 after the
// cast.
Bytes Sequence(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    return bytes;
}

TEST_F(FileSystemTest, WriteThenReadReturnsTheSameBytes) {
    const std::vector<Bytes> cases = {
        {},                          // empty file
        {0, 0, 0, 10, 13, 26, 255},  // zeros and line ends are data, not text
        Sequence(200 * 1024),        // larger than one read chunk
    };
    const std::string path = dir / "data.bin";
    // The cases share one path, so the second and third writes also replace an existing file with
    // a longer one.
    for (const Bytes& bytes : cases) {
        FileSystem::WriteAllBytes(path, bytes);
        EXPECT_EQ(FileSystem::ReadAllBytes(path), bytes) << "size " << bytes.size();
    }
}

TEST_F(FileSystemTest, WriteReplacesLongerContentWithoutLeavingItsTail) {
    const std::string path = dir / "Save.dat";
    FileSystem::WriteAllBytes(path, Sequence(1000));
    FileSystem::WriteAllBytes(path, {1, 2, 3});
    EXPECT_EQ(FileSystem::ReadAllBytes(path), (Bytes{1, 2, 3}));
    // The single entry shows that replacing the file left no second name beside it.
    EXPECT_EQ(Entries(), std::vector<std::string>{"Save.dat"});
}

TEST_F(FileSystemTest, WriteFailingHalfWayKeepsThePreviousFileAndRemovesTheTemporary) {
    const std::string path = dir / "Save.dat";
    const Bytes previous = Sequence(100);
    FileSystem::WriteAllBytes(path, previous);
    {
        // The limit lets the first 4096 of 65536 bytes through, so the write fails with part of
        // the data already on disk. It holds for the whole process, hence the inner scope, which
        // restores the old limit before the checks below. SIGXFSZ is ignored meanwhile, since its
        // default action would end the test program.
        const Testing::FileSizeLimit limit(4096);
        EXPECT_THROW(FileSystem::WriteAllBytes(path, Sequence(64 * 1024)), std::runtime_error);
    }
    EXPECT_EQ(FileSystem::ReadAllBytes(path), previous);
    EXPECT_EQ(Entries(), std::vector<std::string>{"Save.dat"});
}

TEST_F(FileSystemTest, WriteOverADirectoryFailsAndRemovesTheTemporary) {
    const std::string target = dir / "Target";
    // The target is a directory with content, which a file cannot replace. The inner directory
    // must still be there after the failure.
    FileSystem::CreateDirectory(FileSystem::Join(target, "inner"));
    EXPECT_THROW(FileSystem::WriteAllBytes(target, {1}), std::runtime_error);
    EXPECT_TRUE(FileSystem::DirectoryExists(FileSystem::Join(target, "inner")));
    EXPECT_EQ(Entries(), std::vector<std::string>{"Target"});
}

// One failing call. Both functions receive the directory as an argument because the table is built
// before the case's own directory exists.
struct FailureCase {
    const char* name;
    std::function<void(const std::string& dir)> prepare;
    std::function<void(const std::string& dir)> act;
    const char* path;    // relative to the temporary directory, must appear in the message
    const char* reason;  // the operating system's reason, must appear in the message
};

TEST_F(FileSystemTest, FailuresNameThePathAndTheReason) {
    const auto nothing = [](const std::string&) {};
    const auto makeFile = [](const std::string& d) { FileSystem::WriteAllBytes(FileSystem::Join(d, "file"), {1}); };
    const auto makeDirectory = [](const std::string& d) { FileSystem::CreateDirectory(FileSystem::Join(d, "sub")); };
    // HasSubstr is case sensitive: reading a directory is expected to say "is a directory",
    // deleting one as a file "Is a directory".
    const std::vector<FailureCase> cases = {
        {"read missing file", nothing,
         [](const std::string& d) { FileSystem::ReadAllBytes(FileSystem::Join(d, "missing.dat")); }, "missing.dat",
         "No such file or directory"},
        {"read a directory", makeDirectory,
         [](const std::string& d) { FileSystem::ReadAllBytes(FileSystem::Join(d, "sub")); }, "sub", "is a directory"},
        {"write into a missing directory", nothing,
         [](const std::string& d) { FileSystem::WriteAllBytes(FileSystem::Join(d, "none/Save.dat"), {1}); },
         "none/Save.dat", "No such file or directory"},
        {"delete a directory as a file", makeDirectory,
         [](const std::string& d) { FileSystem::DeleteFile(FileSystem::Join(d, "sub")); }, "sub", "Is a directory"},
        {"create a directory where a file is", makeFile,
         [](const std::string& d) { FileSystem::CreateDirectory(FileSystem::Join(d, "file/child")); }, "file/child",
         "Not a directory"},
        {"delete a file as a directory", makeFile,
         [](const std::string& d) { FileSystem::DeleteDirectory(FileSystem::Join(d, "file")); }, "file",
         "Not a directory"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh directory for each case keeps the "file" or "sub" of one case from changing the
        // outcome of the next.
        const Testing::TemporaryDirectory caseDir;
        c.prepare(caseDir.Path());
        try {
            c.act(caseDir.Path());
            // Records the missing exception without leaving the test, so the remaining cases still
            // run.
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            // The message must hold the full joined path, not just the relative part from the
            // table.
            EXPECT_THAT(e.what(), HasSubstr(FileSystem::Join(caseDir.Path(), c.path)));
            EXPECT_THAT(e.what(), HasSubstr(c.reason));
        }
    }
}

TEST_F(FileSystemTest, ExistenceTellsFilesFromDirectories) {
    const std::string file = dir / "file";
    const std::string sub = dir / "sub";
    FileSystem::WriteAllBytes(file, {1});
    FileSystem::CreateDirectory(sub);

    EXPECT_TRUE(FileSystem::FileExists(file));
    EXPECT_FALSE(FileSystem::DirectoryExists(file));
    EXPECT_TRUE(FileSystem::DirectoryExists(sub));
    EXPECT_FALSE(FileSystem::FileExists(sub));
    // A missing path answers false to both questions and does not throw.
    EXPECT_FALSE(FileSystem::FileExists(dir / "missing"));
    EXPECT_FALSE(FileSystem::DirectoryExists(dir / "missing"));
}

TEST_F(FileSystemTest, CreateDirectoryMakesParentsAndAcceptsAnExistingOne) {
    const std::string deep = dir / "a/b/c";
    FileSystem::CreateDirectory(deep);
    EXPECT_TRUE(FileSystem::DirectoryExists(deep));
    // The second call finds the whole chain in place and must succeed quietly, so callers need no
    // existence check first.
    EXPECT_NO_THROW(FileSystem::CreateDirectory(deep));
}

TEST_F(FileSystemTest, DeleteRemovesContentsAndIgnoresMissingPaths) {
    const std::string direct = dir / "DirectPath";
    FileSystem::CreateDirectory(FileSystem::Join(direct, "nested"));
    FileSystem::WriteAllBytes(FileSystem::Join(direct, "photo.dat"), {1, 2});
    FileSystem::WriteAllBytes(FileSystem::Join(direct, "nested/more.dat"), {3});

    // Removes the tree with its nested directory and files. Repeating the call on the now missing
    // path must be silent, and the same goes for DeleteFile below.
    FileSystem::DeleteDirectory(direct);
    EXPECT_FALSE(FileSystem::DirectoryExists(direct));
    EXPECT_NO_THROW(FileSystem::DeleteDirectory(direct));

    const std::string file = dir / "Save.dat";
    FileSystem::WriteAllBytes(file, {1});
    FileSystem::DeleteFile(file);
    EXPECT_FALSE(FileSystem::FileExists(file));
    EXPECT_NO_THROW(FileSystem::DeleteFile(file));
}

TEST_F(FileSystemTest, DeletingALinkedDirectoryRemovesOnlyTheLink) {
    const std::string target = dir / "target";
    FileSystem::CreateDirectory(target);
    FileSystem::WriteAllBytes(FileSystem::Join(target, "keep.dat"), {1});
    const std::string link = dir / "link";
    std::filesystem::create_directory_symlink(target, link);

    FileSystem::DeleteDirectory(link);
    // symlink_status looks at the link itself. A plain exists(link) follows it, so a link left
    // dangling would also count as gone.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link)));
    EXPECT_TRUE(FileSystem::FileExists(FileSystem::Join(target, "keep.dat")));
}

TEST_F(FileSystemTest, StaleTemporariesOfOurPatternAreRemovedAndNothingElse) {
    // Only names ending in ".tmp-" and exactly six characters go: a1B2c3 and XXXXXX. Endings of
    // three characters (123, abc) or seven (abcdefg) stay, and so does the plain Save.dat.
    for (const char* name : {"Save.dat.tmp-a1B2c3", "preferences.json.tmp-XXXXXX", "Save.dat", "notes.tmp-123",
                             "Save.dat.tmp-abcdefg", "Save.dat.tmp-abc"})
        FileSystem::WriteAllBytes(dir / name, {1});
    // This name has the six-character ending too, but it belongs to a directory, and only files
    // are removed.
    FileSystem::CreateDirectory(dir / "folder.tmp-ABCDEF");

    // The result is the number of files removed. A directory that does not exist gives 0 and no
    // exception.
    EXPECT_EQ(FileSystem::RemoveStaleTemporaries(dir.Path()), 2);
    // The list is in byte order, as Entries sorts it: capitals come before small letters, and a
    // shorter name before a longer one that begins with it.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Save.dat", "Save.dat.tmp-abc", "Save.dat.tmp-abcdefg",
                                                   "folder.tmp-ABCDEF", "notes.tmp-123"}));
    EXPECT_EQ(FileSystem::RemoveStaleTemporaries(dir / "missing"), 0);
}

TEST_F(FileSystemTest, KeepAsideNeverReplacesAnEarlierCopy) {
    const std::string path = dir / "Save.dat";
    for (std::uint8_t content = 1; content <= 3; ++content) {
        // The file has to be written again in each round because KeepAside moves it away.
        FileSystem::WriteAllBytes(path, {content});
        // The first copy gets the bare suffix and later ones a number starting at 2:
        // Save.dat.corrupt, Save.dat.corrupt-2, Save.dat.corrupt-3.
        const std::string expected = path + ".corrupt" + (content == 1 ? "" : "-" + std::to_string(content));
        EXPECT_EQ(FileSystem::KeepAside(path, ".corrupt"), expected);
        EXPECT_EQ(FileSystem::ReadAllBytes(expected), Bytes{content});
    }
    EXPECT_FALSE(FileSystem::FileExists(path));
    EXPECT_THROW(FileSystem::KeepAside(path, ".corrupt"), std::runtime_error) << "nothing to keep";
}

TEST_F(FileSystemTest, ABoundedReadRefusesLargerFilesAndEndlessDevices) {
    const std::string path = dir / "data.bin";
    FileSystem::WriteAllBytes(path, Sequence(100 * 1024));
    // The bound is inclusive: a file of 102400 bytes passes a bound of 102400 and is refused at
    // 102399.
    EXPECT_EQ(FileSystem::ReadAllBytes(path, 100 * 1024).size(), 100u * 1024);
    try {
        FileSystem::ReadAllBytes(path, 100 * 1024 - 1);
        ADD_FAILURE() << "read a file above the bound";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("larger than 102399 bytes"));
    }
    // The device never reaches an end and has no file size to compare beforehand, so the bound has
    // to be applied to the bytes as they are read.
    EXPECT_THROW(FileSystem::ReadAllBytes("/dev/zero", 1 << 20), std::runtime_error);
}

TEST(FileSystemJoinTest, AppendsWithExactlyOneSeparator) {
    struct Case {
        const char* a;
        const char* b;
        const char* joined;
    };
    // An empty side adds no separator, so a relative name stays relative and "/data" gains no
    // trailing slash. The rooted second part is where this differs from std::filesystem's
    // operator/, which would drop "/data" and give "/etc/passwd".
    const Case cases[] = {
        {"/data", "Save.dat", "/data/Save.dat"},
        {"/data/", "Save.dat", "/data/Save.dat"},
        {"/data", "/etc/passwd", "/data/etc/passwd"},  // a leading separator never escapes the directory
        {"/data", "DirectPath/photo.dat", "/data/DirectPath/photo.dat"},
        {"", "Save.dat", "Save.dat"},
        {"/data", "", "/data"},
    };
    for (const Case& c : cases) EXPECT_EQ(FileSystem::Join(c.a, c.b), c.joined) << c.a << " + " << c.b;
}

}  // namespace
}  // namespace OrcaWorks::Platform
