// The measure separates a level that every careful order wins from one that most orders lose, and the bot playing
// such orders through the real game agrees; the rank correlation that states the agreement is Spearman's.
#include "generator/DifficultyMeasure.h"

#include <gtest/gtest.h>

#include "content/LevelFileReader.h"
#include "content/LevelLoader.h"
#include "generator/LevelJudge.h"
#include "session/RandomPacedBot.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Generator {
namespace {

using DifficultyMeasureTest = Testing::FrameworkTest;

Content::LoadedLevel Level(const std::string& text) {
    return Content::LevelLoader::Build(
        Content::LevelFileReader::Parse(text, "measured.json", 5, Content::LevelFileReader::Purpose::Play));
}

// One colour: whatever the order, every snake walks into its group.
const char* ANY_ORDER = R"({"gridScaleSize": [1, 1], "characterKind": "snake", "targets": [0, 0],
    "slots": {"waiting": 1, "targetSlots": 3}, "board": ["0 0 0", "0 0 0"]})";
// The 0 waits under the 1. Of the two waiting slots one must stay free for the 0 to leave (a tap needs a free one
// even into the group): sending the 1 away first wins, the 2 first loses.
const char* ORDER_MATTERS = R"({"gridScaleSize": [1, 1], "characterKind": "snake", "targets": [0, 1, 2],
    "slots": {"waiting": 2, "targetSlots": 1}, "board": ["1 2", "0 #"]})";

TEST_F(DifficultyMeasureTest, AgreesWithTheBotOnWhichLevelIsHarder) {
    const Content::LoadedLevel easy = Level(ANY_ORDER);
    const Content::LoadedLevel hard = Level(ORDER_MATTERS);
    const Session::BotPace pace;
    const double easyShare = DifficultyMeasure::WinShare(easy.file, pace, 50);
    const double hardShare = DifficultyMeasure::WinShare(hard.file, pace, 50);
    EXPECT_EQ(easyShare, 1.0);
    EXPECT_GT(hardShare, 0.2);
    EXPECT_LT(hardShare, 0.8);
    EXPECT_LT(DifficultyMeasure::Score(easyShare, 10), DifficultyMeasure::Score(hardShare, 10));

    EXPECT_EQ(Session::RandomPacedBot::WinRate(easy, pace, 5), 1.0);
    EXPECT_LT(Session::RandomPacedBot::WinRate(hard, pace, 10), 1.0);
}

// Three base characters whose walks last two thirds of a second fill their group only with taps closer than half
// a second: such a level is judged at the quicker pace it is won at.
const char* QUICK_TAPS = R"({"gridScaleSize": [1, 1], "characterKind": "base", "targets": [0],
    "tuning": {"runSpeed": 6}, "slots": {"targetSlots": 3}, "board": ["0 0 0"]})";

TEST_F(DifficultyMeasureTest, TheJudgeProvesAtTheHumanPaceOrElseAtTheQuickerOne) {
    struct Row {
        const char* level;
        double gap;
    };
    for (const Row row : {Row{ANY_ORDER, LevelJudge::HUMAN_GAP}, Row{QUICK_TAPS, LevelJudge::QUICK_GAP}}) {
        const Content::LoadedLevel level = Level(row.level);
        const JudgedLevel judged = LevelJudge::Judge(level, TempDir() / "judged.json", 5);
        EXPECT_TRUE(judged.proved) << row.level;
        EXPECT_EQ(judged.minGap, row.gap) << row.level;
        EXPECT_GT(judged.botWinRate, 0.0) << row.level;
        EXPECT_GT(judged.difficulty.solutionSeconds, 0.0) << row.level;
    }
}

TEST(DifficultyScoreTest, TheShareOfLosingOrdersCarriesTheScoreAndTheSearchSeparatesTheRest) {
    struct Row {
        double share;
        long states;
        double score;
    };
    const Row rows[] = {{1.0, 0, 0.0}, {0.0, 0, 90.0}, {0.5, 0, 45.0}, {0.0, 999'999, 100.0}, {1.0, 99, 10.0 / 3}};
    for (const Row& row : rows)
        EXPECT_NEAR(DifficultyMeasure::Score(row.share, row.states), row.score, 0.01)
            << row.share << " won, " << row.states << " positions";
}

TEST(RankCorrelationTest, IsSpearmansWithTiesAtTheirMeanRank) {
    struct Row {
        std::vector<double> a;
        std::vector<double> b;
        double rho;
    };
    const Row rows[] = {
        {{1, 2, 3, 4}, {10, 20, 30, 40}, 1.0},
        {{1, 2, 3, 4}, {9, 5, 2, 0}, -1.0},
        {{1, 2, 3}, {7, 7, 7}, 0.0},  // a constant series says nothing
        {{1, 2, 2, 3}, {1, 2, 2, 3}, 1.0},
        {{1, 2, 3, 4, 5}, {2, 1, 4, 3, 5}, 0.8},
        {{1}, {1}, 0.0},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(LevelJudge::RankCorrelation(row.a, row.b), row.rho, 1e-9) << ::testing::PrintToString(row.a);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Generator
