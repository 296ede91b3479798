// The running score, its events, the new-best report and the saved record across a restart.
#include "framework/EventSubscriptions.h"
#include "services/ScoreSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/Orca.h"
#include "persistence/KeeperSystem.h"
#include "services/ScoreAddedEvent.h"
#include "services/ScoreNewBestEvent.h"
#include "services/ScoreResetEvent.h"

namespace OrcaWorks::Systems {
namespace {

// Adds to and resets the running score, then compares the events sent with the scores kept. SetUp
// creates the registry before subscribing, and the handlers collect score snapshots and count
// resets for the tests to read. A test that restarts the application has to call Unlisten before
// and Listen after, so that the subscriptions don't span the restart.
class ScoreSystemTest : public Testing::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        CreateRegistry();
        Listen();
    }
    void TearDown() override {
        Unlisten();
        SaveTest::TearDown();
    }
    void Listen() {
        subscriptions.Add(this, &ScoreSystemTest::OnAdded);
        subscriptions.Add(this, &ScoreSystemTest::OnNewBest);
        subscriptions.Add(this, &ScoreSystemTest::OnReset);
    }
    void Unlisten() { subscriptions.Clear(); }
    void OnAdded(const ScoreAddedEvent& e) { added.push_back(e.GetScores()); }
    void OnNewBest(const ScoreNewBestEvent& e) { newBests.push_back(e.GetScores()); }
    void OnReset(const ScoreResetEvent&) { ++resets; }
    // Looks the system up on each call instead of keeping a pointer, so it still works after a
    // restart.
    static ScoreSystem& Score() { return *Orca::GetSystem<ScoreSystem>(); }

    std::vector<Scores> added;
    std::vector<Scores> newBests;
    int resets = 0;

private:
    EventSubscriptions subscriptions;
};

TEST_F(ScoreSystemTest, AddingKeepsTheScoreAtZeroOrAboveAndSendsTheSnapshot) {
    Score().Add(3);
    // 3 - 5 would be -2 and is held at 0, while the best stays at 3.
    Score().Add(-5);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[1].PreviousScore(), 3);
    EXPECT_EQ(added[1].CurrentScore(), 0);
    EXPECT_EQ(added[1].FinalScore(), 0);
    EXPECT_EQ(added[1].BestScore(), 3);
    EXPECT_EQ(Score().GetSavedScores().FinalScore, 0);
}

TEST_F(ScoreSystemTest, ANewBestIsReportedAgainstTheBestBeforeTheAddition) {
    Score().Add(5);  // beats 0
    EXPECT_TRUE(Score().HasNewBestScore());
    Score().Reset();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Score().GetSavedScores().BestScore, 0) << "a reset clears the best score too";
    Score().Add(4);   // beats the cleared best
    Score().Add(-4);  // 0: no new best
    EXPECT_FALSE(Score().HasNewBestScore());
    // Back to 4 from 0 only ties the best of 4, so newBests keeps two entries: the 5 and the 4
    // after the reset.
    Score().Add(4);  // equals the best: not beaten
    EXPECT_FALSE(Score().HasNewBestScore());
    ASSERT_EQ(newBests.size(), 2u);
    EXPECT_EQ(newBests[1].BestScore(), 4);
}

TEST_F(ScoreSystemTest, TheRecordIsSavedUnderItsKeyAndComesBackAfterARestart) {
    Score().Add(7);
    Score().Add(-2);
    Pause();
    // Checks two things at once: at() throws if the key is missing, and get() throws if the value
    // is not a record.
    EXPECT_NO_THROW((void)std::get<Platform::SaveRecord>(ReadSaveFile().at("Orca.Score.Scores")));
    Unlisten();
    RestartApplication();
    // 7 - 2 = 5 is the final score, while the best keeps the peak of 7.
    EXPECT_EQ(Score().GetSavedScores().FinalScore, 5);
    EXPECT_EQ(Score().GetSavedScores().BestScore, 7);
    EXPECT_EQ(Score().CurrentScore(), 0) << "the running score is not saved";
    Listen();
}

}  // namespace
}  // namespace OrcaWorks::Systems
