/*
 * Pins down how the remote configuration is put together from a shipped file and an optional
 * override. The tests write their own files, load the pair and check both the resulting level and
 * what was logged. The override counts only where it gives a usable value; otherwise the shipped
 * value stands, and with neither the result is 2. A missing override is silent, whereas a missing
 * shipped file or a bad file gives one warning.
 */
#include "content/RemoteConfigurationReader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "content/ContentFile.h"
#include "platform/storage/DataDirectory.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Content {
namespace {

namespace fs = std::filesystem;

class RemoteConfigurationReaderTest : public Testing::FrameworkTest {
protected:
    // The temporary stream closes at the end of its statement, so the file is complete before its
    // path is returned. A file of the same name is replaced, which lets the table of cases reuse
    // s.json and o.json.
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path path = TempDir() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    fs::path Missing() const { return TempDir() / "absent.json"; }
};

TEST_F(RemoteConfigurationReaderTest, TheDataDirectoryOverrideWinsOverTheShippedDefault) {
    const fs::path shipped = Write("shipped.json", R"({"RateUsLevel": 4})");
    // An override path with no file behind it and no override path at all come to the same: 4 from
    // the shipped file and nothing logged.
    EXPECT_EQ(RemoteConfigurationReader::Load(shipped, Missing()).RateUsLevel, 4);
    EXPECT_EQ(RemoteConfigurationReader::Load(shipped, std::nullopt).RateUsLevel, 4);
    EXPECT_EQ(RemoteConfigurationReader::Load(shipped, Write("over.json", R"({"RateUsLevel": 6})")).RateUsLevel, 6);
    EXPECT_EQ(RemoteConfigurationReader::Load(shipped, Write("other.json", R"({"Other": [1]})")).RateUsLevel, 4)
        << "keys of other versions are left alone";
    // The largest value accepted; one more, 2147483648, is refused in the next test.
    EXPECT_EQ(RemoteConfigurationReader::Load(shipped, Write("max.json", R"({"RateUsLevel": 2147483647})")).RateUsLevel,
              2147483647);
    EXPECT_TRUE(log.Entries().empty());

    // The game's own wiring: content default, data-directory override.
    const fs::path content = TempDir() / "content";
    fs::create_directories(content);
    std::ofstream(content / RemoteConfigurationReader::SHIPPED_FILE_NAME) << R"({"RateUsLevel": 3})";
    EXPECT_EQ(RemoteConfigurationReader::LoadFor(content).RateUsLevel, 3);
    // The files are read anew on each call: the same content folder gives 3 before this override
    // exists and 9 after.
    std::ofstream(fs::path(Platform::DataDirectory::Get()) / RemoteConfigurationReader::OVERRIDE_FILE_NAME)
        << R"({"RateUsLevel": 9})";
    EXPECT_EQ(RemoteConfigurationReader::LoadFor(content).RateUsLevel, 9);
}

// Each bad file is one warning, located where it can be, and the game starts with what the other file gave.
TEST_F(RemoteConfigurationReaderTest, BadFilesAndValuesAreLocatedWarningsAndKeepTheOtherValues) {
    struct Case {
        const char* name;
        std::string shipped, override;
        int rateUsLevel;
        std::string warning;
    };
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The value of RateUsLevel starts at column 17, after the brace, the 13 characters of the
    // quoted key, the colon and a space. A bare array passes 32 levels at its bracket 33, column
    // 33; inside an object bracket 32 does so, at column 17 + 31 = 48. The NUL case states its
    // length of 19, since a string made from the bare literal would end before the NUL.
    const std::vector<Case> cases = {
        {"no shipped file", "", "", 2, "absent.json: cannot read the file"},
        {"corrupt override", R"({"RateUsLevel": 4})", "{ corrupt", 4, "o.json:1:3: invalid JSON"},
        {"not an object", R"([1, 2])", "", 2, "s.json:1:1: the remote configuration is one JSON object"},
        {"a text", R"({"RateUsLevel": "three"})", "", 2, "s.json:1:17: 'RateUsLevel' must be a whole number from 1"},
        {"zero", R"({"RateUsLevel": 0})", "", 2, "'RateUsLevel' must be a whole number from 1 to 2147483647"},
        {"beyond int", R"({"RateUsLevel": 4})", R"({"RateUsLevel": 2147483648})", 4, "o.json:1:17: 'RateUsLevel'"},
        {"far beyond", R"({"RateUsLevel": 4})", R"({"RateUsLevel": -1e999})", 4, "o.json:1:17: invalid JSON"},
        {"nested override", R"({"RateUsLevel": 4})", "{\"RateUsLevel\": " + deep + "}", 4,
         "o.json:1:48: invalid JSON: nested deeper than 32 levels"},
        {"nested shipped", deep, "", 2, "s.json:1:33: invalid JSON: nested deeper than 32 levels"},
        {"a NUL", std::string("{\"RateUsLevel\": 3}\0", 19), "", 2, "s.json:1:19: invalid JSON: a NUL byte"},
        {"too large", R"({"RateUsLevel": 4})", "{" + std::string(1 << 20, ' ') + "}", 4,
         "o.json: the file is larger than 1024 KiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // An empty text in the table means that the file does not exist, not that it is empty.
        const fs::path shipped = c.shipped.empty() ? Missing() : Write("s.json", c.shipped);
        const fs::path over = c.override.empty() ? Missing() : Write("o.json", c.override);
        EXPECT_EQ(RemoteConfigurationReader::Load(shipped, over).RateUsLevel, c.rateUsLevel);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, Platform::LogLevel::Warning);
        EXPECT_NE(log.Entries()[0].message.find(c.warning), std::string::npos) << log.Entries()[0].message;
        fs::remove(TempDir() / "o.json");
    }
}

// The override is the data directory's own file: what stands in its place is not read and nothing waits on it.
TEST_F(RemoteConfigurationReaderTest, AnOverrideThatIsALinkOrAPipeIsRefused) {
    const fs::path shipped = Write("shipped.json", R"({"RateUsLevel": 4})");
    // The link's target is a valid configuration with another value, so following the link would
    // show as 7 instead of 4.
    const fs::path elsewhere = Write("elsewhere.json", R"({"RateUsLevel": 7})");
    const fs::path link = TempDir() / "link.json";
    fs::create_symlink(elsewhere, link);
    const fs::path pipe = TempDir() / "pipe.json";
    // Nothing opens the writing end, so a plain blocking open for reading would hang the test
    // here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const auto& [path, reason] : {std::pair{link, "is a link"}, std::pair{pipe, "is a device or a pipe"}}) {
        log.Clear();
        EXPECT_EQ(RemoteConfigurationReader::Load(shipped, path).RateUsLevel, 4) << path;
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_NE(log.Entries()[0].message.find(reason), std::string::npos) << log.Entries()[0].message;
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Content
