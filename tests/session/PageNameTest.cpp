// The names a web page's address carries become paths: only plain names pass.
#include "session/PageName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "session/GameSession.h"

namespace OrcaWorks::TrailKnot::Session {
namespace {

// The two lengths pin the limit: 64 letters pass and 65 do not. "a%2Fb" is refused as it stands,
// without being decoded to "a/b" first, and the name with a two-byte UTF-8 letter shows that
// letters outside ASCII are refused too.
TEST(PageNameTest, OnlyPlainNamesBecomeFolders) {
    struct Case {
        std::string name;
        bool plain;
    };
    for (const Case& c :
         {Case{"test-run_2", true}, Case{"TrailKnot", true}, Case{std::string(64, 'a'), true}, Case{"", false},
          Case{std::string(65, 'a'), false}, Case{"..", false}, Case{"../save", false}, Case{"a/b", false},
          Case{"/etc", false}, Case{"a b", false}, Case{"a%2Fb", false}, Case{"na\xc3\xafve", false}}) {
        EXPECT_EQ(PageName::IsPlain(c.name), c.plain) << c.name;
        // A refused name raises no error here: "../save" yields the default folder, whereas
        // ReplayPath throws.
        EXPECT_EQ(PageName::DataFolder(c.name), c.plain ? c.name : PageName::DEFAULT_DATA_FOLDER) << c.name;
    }
}

TEST(PageNameTest, AReplayNameIsAShippedReplayOrRefused) {
    const std::filesystem::path path = PageName::ReplayPath("level01");
    EXPECT_EQ(path, GameSession::DefaultContentDir() / "replays" / "level01.replay.json");
    EXPECT_TRUE(std::filesystem::exists(path));
    // The folder and the ".replay.json" ending are added to the bare name, so a name that already
    // carries the ending is refused.
    for (const char* refused : {"../levels/level01", "", "level01.replay.json", "/tmp/x"})
        EXPECT_THROW(PageName::ReplayPath(refused), std::invalid_argument) << refused;
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
