// Sent by the score system after every addition, with the scores as they stand.
#pragma once

#include "framework/EventRecord.h"
#include "services/Scores.h"

namespace OrcaWorks::Systems {

class ScoreAddedEvent : public EventRecord<ScoreAddedEvent, const Scores&> {
public:
    const Scores& GetScores() const { return scores; }

private:
    friend EventRecord;
    explicit ScoreAddedEvent(const Scores& scores) : scores(scores) {}
    Scores scores;
};

}  // namespace OrcaWorks::Systems
