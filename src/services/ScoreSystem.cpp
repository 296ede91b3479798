/*
 * Applies points to the running score, copies the result into the saved record and only then sends
 * the events, so listeners find the system already up to date.
 */
#include "services/ScoreSystem.h"

#include <algorithm>

#include "framework/EventManager.h"
#include "persistence/SavedFieldList.h"
#include "services/ScoreAddedEvent.h"
#include "services/ScoreNewBestEvent.h"
#include "services/ScoreResetEvent.h"

namespace OrcaWorks::Systems {

void ScoreSystem::Add(int amount) {
    previousScore = currentScore;
    SetCurrentScore(previousScore + amount);
    // Taken before savedScores.Add raises the best, since afterwards the final score could not
    // exceed it. From a best of 50, reaching 50 is no new best, 51 is.
    const double bestBefore = savedScores.BestScore;
    savedScores.Add(currentScore);
    hasNewBestScore = savedScores.FinalScore > bestBefore;
    const Scores scores(currentScore, previousScore, currentScore, savedScores.BestScore);
    EventManager::Send(ScoreAddedEvent::Create(scores));
    if (hasNewBestScore) EventManager::Send(ScoreNewBestEvent::Create(scores));
}

void ScoreSystem::Reset() {
    currentScore = 0;
    previousScore = 0;
    savedScores.Reset();
    hasNewBestScore = false;
    EventManager::Send(ScoreResetEvent::Create());
}

void ScoreSystem::DescribeSavedFields(SavedFieldList& fields) { fields.Add(SCORES_KEY, savedScores); }

}  // namespace OrcaWorks::Systems
