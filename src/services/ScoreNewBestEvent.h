// Sent by the score system after an addition that beat the best score, with the scores as they stand.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"
#include "services/Scores.h"

namespace OrcaWorks::Systems {

class ScoreNewBestEvent : public CustomEvent {
public:
    // Builds the record; the score system sends it.
    static std::shared_ptr<ScoreNewBestEvent> Create(const Scores& scores) {
        return std::shared_ptr<ScoreNewBestEvent>(new ScoreNewBestEvent(scores));
    }
    const Scores& GetScores() const { return scores; }

private:
    explicit ScoreNewBestEvent(const Scores& scores) : scores(scores) {}
    Scores scores;
};

}  // namespace OrcaWorks::Systems
