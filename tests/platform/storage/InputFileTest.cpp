/*
 * Checks which kinds of file can be read under each acceptance rule and how the byte bound is
 * applied. A regular file, a link, a pipe and a folder are made in a temporary directory, and
 * system devices are used in place. A read either returns the text or throws an error whose whole
 * message is compared: path, colon, reason.
 */
#include "platform/storage/InputFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/TemporaryDirectory.h"

namespace OrcaWorks::Platform {
namespace {

using Accept = InputFile::Accept;

// What each kind of file gives under each rule: its text, or the end of the refusal after "PATH: ".
TEST(InputFileTest, EachRuleReadsWhatItAcceptsAndNamesWhyItRefusesTheRest) {
    const Testing::TemporaryDirectory dir;
    std::ofstream(dir / "file.txt") << "text";
    std::filesystem::create_symlink(dir / "file.txt", dir / "link.txt");
    // Nothing ever writes to this pipe, so a plain blocking open for reading would wait forever.
    // The refusal has to come without such a wait.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");
    struct Case {
        std::string path;
        Accept accept;
        std::optional<std::string> text;  // none: refused
        std::string why;
    };
    // Empty text and no text are different outcomes: /dev/null under AnyFile is a successful read
    // of nothing, while std::nullopt stands for a refusal.
    const std::vector<Case> cases = {
        {dir / "file.txt", Accept::AnyFile, "text", ""},
        {dir / "file.txt", Accept::RegularFileNoLink, "text", ""},
        {dir / "link.txt", Accept::RegularFile, "text", ""},
        {dir / "link.txt", Accept::RegularFileNoLink, std::nullopt, "is a link; only a file of its own is read here"},
        {dir / "pipe", Accept::RegularFile, std::nullopt, "is a device or a pipe, not a file"},
        {"/dev/null", Accept::AnyFile, "", ""},
        {"/dev/null", Accept::RegularFile, std::nullopt, "is a device or a pipe, not a file"},
        {"/dev/zero", Accept::AnyFile, std::nullopt, "the file is larger than 1024 KiB"},
        {dir / "folder", Accept::AnyFile, std::nullopt, "is a directory, not a file"},
        {dir / "none.txt", Accept::RegularFile, std::nullopt, "cannot read the file: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(static_cast<int>(c.accept)));
        try {
            const std::string text = InputFile::Read(c.path, InputFile::MAX_BYTES, c.accept);
            // A file that should have been refused fails here, as its text is compared with an
            // empty optional.
            EXPECT_EQ(std::optional(text), c.text);
        } catch (const InputFile::Error& e) {
            EXPECT_EQ(c.text, std::nullopt);
            EXPECT_EQ(std::string(e.what()), c.path + ": " + c.why);
        }
    }
}

TEST(InputFileTest, AFileAtTheBoundIsReadAndOneByteMoreIsRefused) {
    const Testing::TemporaryDirectory dir;
    std::ofstream(dir / "full.txt") << std::string(1000, 'x');
    // The bound is inclusive: 1000 bytes pass a bound of 1000, and 999 refuses them.
    EXPECT_EQ(InputFile::Read(dir / "full.txt", 1000).size(), 1000u);
    try {
        InputFile::Read(dir / "full.txt", 999);
        ADD_FAILURE() << "read past the bound";
    } catch (const InputFile::Error& e) {
        EXPECT_EQ(std::string(e.what()), dir / "full.txt" + ": the file is larger than 999 bytes");
    }
}

}  // namespace
}  // namespace OrcaWorks::Platform
