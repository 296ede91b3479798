// Keeps a running score for games that count points, the last final score and the best score across sessions
// (saved under "Orca.Score.Scores"), and announces every change. The puzzle itself adds no points, and no screen
// shows them; the record is part of the save file all the same.
#pragma once

#include "framework/BaseSystem.h"
#include "services/SavedScores.h"

namespace OrcaWorks::Systems {

class ScoreSystem : public BaseSystem<ScoreSystem> {
public:
    static constexpr const char* SCORES_KEY = "Orca.Score.Scores";

    double CurrentScore() const { return currentScore; }
    // Never below 0.
    void SetCurrentScore(double value) { currentScore = value > 0 ? value : 0; }
    double PreviousScore() const { return previousScore; }
    const SavedScores& GetSavedScores() const { return savedScores; }

    // Adds `amount` (a negative one too, down to 0), records the result as the final score, and sends
    // ScoreAddedEvent, then ScoreNewBestEvent when the result beat the best score as it stood before.
    void Add(int amount);
    // Running, previous, final and best scores to 0, then ScoreResetEvent.
    void Reset();
    // The last addition beat the best score that stood before it. (Compared after the record took the new
    // score, as the final score is never above the best; the comparison is with the best before the addition.)
    bool HasNewBestScore() const { return hasNewBestScore; }

protected:
    void DescribeSavedFields(SavedFieldList& fields) override;

private:
    double currentScore = 0;
    double previousScore = 0;
    SavedScores savedScores;
    bool hasNewBestScore = false;
};

}  // namespace OrcaWorks::Systems
