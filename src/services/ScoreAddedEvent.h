// Sent by the score system after every addition, with the scores as they stand.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"
#include "services/Scores.h"

namespace OrcaWorks::Systems {

class ScoreAddedEvent : public CustomEvent {
public:
    // Builds the record; the score system sends it.
    static std::shared_ptr<ScoreAddedEvent> Create(const Scores& scores) {
        return std::shared_ptr<ScoreAddedEvent>(new ScoreAddedEvent(scores));
    }
    const Scores& GetScores() const { return scores; }

private:
    explicit ScoreAddedEvent(const Scores& scores) : scores(scores) {}
    Scores scores;
};

}  // namespace OrcaWorks::Systems
