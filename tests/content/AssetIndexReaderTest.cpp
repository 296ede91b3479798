/*
 * Feeds index texts and files to the asset index reader and compares the result with the expected
 * locations or the exact place and wording of the refusal. Parse and Load report bad input by
 * throwing LevelFileReader::Error, whose message starts with the file name, followed by line and
 * column where a place in the text is known. GameContent::OpenCatalogue turns such an error into a
 * log entry and a false result. Broken inputs are written to or resolved against the test's
 * temporary folder, while the shipped index is read from the source tree.
 */
#include "content/AssetIndexReader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "content/GameContent.h"
#include "content/LevelFileReader.h"
#include "content/WindowTemplateReader.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Content {
namespace {

namespace fs = std::filesystem;

// The macro must expand to a string literal, since it is joined to "/content" by literal
// concatenation.
const fs::path CONTENT = TRAILKNOT_SOURCE_DIR "/content";

class AssetIndexReaderTest : public Testing::FrameworkTest {
protected:
    // The message of the refusal, or "accepted".
    std::string Refusal(const std::string& text) {
        // Only the reader's own error type becomes text here; any other exception escapes and
        // fails the test. TempDir() is the content folder that paths are resolved against.
        try {
            AssetIndexReader::Parse(text, "a.json", TempDir());
        } catch (const LevelFileReader::Error& e) {
            return e.what();
        }
        return "accepted";
    }
};

TEST_F(AssetIndexReaderTest, TheShippedIndexNamesFilesOfTheContentFolder) {
    const std::vector<Platform::AssetLocation> locations = AssetIndexReader::Load(CONTENT / "assets.json");
    std::set<std::string> types;
    for (const Platform::AssetLocation& location : locations) {
        types.insert(location.type);
        // Scene entries are exempt from the file check; the other types must name a regular file.
        if (location.type != Platform::AssetCatalog::SCENE_TYPE) {
            EXPECT_TRUE(fs::is_regular_file(CONTENT / location.path)) << location.key;
        }
    }
    // The sets must match exactly, so a new asset type in the shipped index needs adding here too.
    EXPECT_EQ(types, (std::set<std::string>{"currency", "picture", "scene", "settings", "window"}));
}

TEST_F(AssetIndexReaderTest, ABrokenIndexIsRefusedWhereItIsWrong) {
    fs::create_directories(TempDir() / "inside");
    // The link makes "out/shadow" look like a path inside the folder while it leads outside, so
    // comparing the path's text alone would not catch it.
    fs::create_directory_symlink("/etc", TempDir() / "out");
    // The fixed opening is 25 characters long, so the fields start at column 26 and the value of a
    // leading "path" at column 34, the place most path refusals name.
    const auto asset = [](const std::string& fields) { return R"({"assets": [{"key": "k", )" + fields + "}]}"; };
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"assets": [{"key": "k", "path": "k.json", "type": "window", "labels": [1e999]}]})",
         "a.json:1:73: invalid JSON: number overflow parsing '1e999'"},
        {"[1, 2]", "a.json:1:1: the asset index is one JSON object"},
        {R"("assets")", "a.json:1:1: the asset index is one JSON object"},
        {std::string(40, '[') + std::string(40, ']'), "a.json:1:33: invalid JSON: nested deeper than 32 levels"},
        {R"({"assets": {"key": "k"}})", "a.json:1:12: 'assets' must be a list"},
        {R"({"assets": ["k"]})", "a.json:1:13: assets[0] must be an object"},
        {R"({"asets": []})", "a.json:1:2: unknown field 'asets'"},
        {asset(R"("path": "/etc/shadow", "type": "window")"),
         "a.json:1:34: 'path' must name a file inside the content folder, not '/etc/shadow'"},
        {asset(R"("path": "../../etc/shadow", "type": "window")"), "a.json:1:34: 'path' must name a file inside"},
        {asset(R"("path": "inside/../../x.json", "type": "window")"), "a.json:1:34: 'path' must name a file inside"},
        {asset(R"("path": "out/shadow", "type": "window")"), "a.json:1:34: 'path' must name a file inside"},
        {asset(R"("path": "inside/a\u0000.json", "type": "window")"), "a.json:1:34: 'path' must name a file inside"},
        {asset(R"("path": "", "type": "window")"), "a.json:1:34: 'path' must be a non-empty text"},
        {asset(R"("path": "k.json")"), "a.json:1:13: missing field 'type' in assets[0]"},
        {asset(R"("path": "k.json", "type": "window", "labels": "windows")"),
         "a.json:1:72: 'labels' must be a list of texts"},
        {R"({"assets": [{"key": "k", "path": "a.json", "type": "window"}, {"key": "k", "path": "b.json", "type": "window"}]})",
         "a.json:1:71: the key 'k' is given twice"},
    };
    for (const auto& [text, message] : cases) {
        const std::string refusal = Refusal(text);
        // rfind from position 0 gives 0 only if the refusal starts with the message, so a case may
        // list just the leading part.
        EXPECT_EQ(refusal.rfind(message, 0), 0u) << text << "\n  gave: " << refusal;
    }
    // No k.json is created, so parsing checks where a path leads and not whether the file exists.
    // A "." step that stays inside is fine.
    EXPECT_EQ(Refusal(asset(R"("path": "inside/./k.json", "type": "window")")), "accepted");
    // "assets" may be absent, scene entries need no "type", and a top-level "comment" is allowed
    // although other unknown fields are refused.
    EXPECT_EQ(Refusal(R"({"scenes": [{"key": "Game", "path": "Scenes/Game.scene"}], "comment": "x"})"), "accepted");
}

TEST_F(AssetIndexReaderTest, AnIndexThatCannotBeUsedIsReportedWithItsFileAndTheGameGoesOn) {
    const fs::path content = TempDir() / "content";
    fs::create_directories(content);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is opened for reading. Both pieces form one line, so the bad number is at
    // column 88.
    std::ofstream(content / "assets.json") << R"({"assets": [{"key": "settings", "path": "settings.json", )"
                                           << R"("type": "settings", "weight": 1e999}]})";
    EXPECT_FALSE(GameContent::OpenCatalogue(content));
    // Asserted, not just expected, because the next checks index the first entry.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, Platform::LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].message,
              (content / "assets.json").string() + ":1:88: invalid JSON: number overflow parsing '1e999'");
}

TEST_F(AssetIndexReaderTest, AContentFileThatIsAPipeIsRefusedWithoutWaitingForIt) {
    const fs::path pipe = TempDir() / "window.json";
    // Nothing ever opens this pipe for writing, so an ordinary blocking open for reading would
    // hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    try {
        WindowTemplateReader::Load(pipe);
        // Without this, a Load that returned normally would let the test pass.
        ADD_FAILURE() << "a pipe was read";
    } catch (const LevelFileReader::Error& e) {
        // The refusal comes before any text is read, so the message has the path but no line or
        // column.
        EXPECT_EQ(std::string(e.what()), pipe.string() + ": is a device or a pipe, not a file");
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Content
