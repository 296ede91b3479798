// Sent by the score system after an addition that beat the best score, with the scores as they stand.
#pragma once

#include "framework/EventRecord.h"
#include "services/Scores.h"

namespace OrcaWorks::Systems {

class ScoreNewBestEvent : public EventRecord<ScoreNewBestEvent, const Scores&> {
public:
    const Scores& GetScores() const { return scores; }

private:
    friend EventRecord;
    explicit ScoreNewBestEvent(const Scores& scores) : scores(scores) {}
    Scores scores;
};

}  // namespace OrcaWorks::Systems
