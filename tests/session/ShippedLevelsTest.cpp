// Every level of the shipped list is proved winnable by the solver, through the real game; the list is long
// enough for the loop back to index 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "content/LevelLoader.h"
#include "session/LevelProver.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Session {
namespace {

const std::filesystem::path LIST =
    std::filesystem::path(TRAILKNOT_SOURCE_DIR) / "content" / "levels" / Content::LevelLoader::LIST_FILE;

std::vector<std::filesystem::path> ListedLevels() { return Content::LevelLoader::ReadList(LIST); }

TEST(ShippedLevels, TheListHoldsEveryShippedLevelAndMoreThanTheLoopIndex) {
    const std::vector<std::filesystem::path> listed = ListedLevels();
    EXPECT_GE(listed.size(), 24u);
    std::vector<std::string> unlisted;
    for (const auto& entry : std::filesystem::directory_iterator(LIST.parent_path())) {
        if (entry.path().extension() != ".json") continue;
        if (std::find(listed.begin(), listed.end(), entry.path()) == listed.end())
            unlisted.push_back(entry.path().filename().string());
    }
    EXPECT_TRUE(unlisted.empty()) << "level files missing from the list: " << ::testing::PrintToString(unlisted);
}

class ShippedLevelProofTest : public Testing::FrameworkTest,
                              public ::testing::WithParamInterface<std::filesystem::path> {};

// The solver taps at a player's pace but never stops to look for the next character; a first try needs more.
constexpr double ROOM = 1.5;
// The levels a new game starts with (up to index 10, where play loops) and base levels, whose groups also ask
// for their taps in a row, give twice that time.
constexpr double FIRST_LEVELS_ROOM = 2.0;
constexpr std::size_t FIRST_LEVELS = 11;

TEST_P(ShippedLevelProofTest, TheSolverWinsItThroughTheGameAtAPlayersPaceWithRoomToSpare) {
    const Content::LoadedLevel level = Content::LevelLoader::Load(GetParam());
    const LevelProof proof = LevelProver::Prove(level, GetParam());
    ASSERT_EQ(proof.search.outcome, Solver::SolverResult::Outcome::Won) << LevelProver::DescribeSearch(proof);
    EXPECT_TRUE(proof.proved) << proof.run.problem;
    const std::vector<std::filesystem::path> listed = ListedLevels();
    const auto index = static_cast<std::size_t>(std::find(listed.begin(), listed.end(), GetParam()) - listed.begin());
    const bool base = level.file.characterKind == Content::LevelFile::CharacterKind::Base;
    const double room = index < FIRST_LEVELS || base ? FIRST_LEVELS_ROOM : ROOM;
    EXPECT_GE(level.file.timer, room * proof.run.endedAt)
        << "won at " << proof.run.endedAt << " s; the time limit should give " << room << " times that";
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedLevelProofTest, ::testing::ValuesIn(ListedLevels()),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& param) {
                             std::string name = param.param.stem().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
