// A snapshot of the scores, sent with the score events.
#pragma once

namespace OrcaWorks::Systems {

// Carries four score values from ScoreSystem::Add to the listeners of the score events. They are
// copied in at construction and have no setters, so later additions do not alter a snapshot
// already sent.
class Scores {
public:
    Scores(double currentScore, double previousScore, double finalScore, double bestScore)
        : currentScore(currentScore), previousScore(previousScore), finalScore(finalScore), bestScore(bestScore) {}

    double CurrentScore() const { return currentScore; }
    double PreviousScore() const { return previousScore; }
    double FinalScore() const { return finalScore; }
    double BestScore() const { return bestScore; }

private:
    double currentScore;
    double previousScore;
    double finalScore;
    double bestScore;
};

}  // namespace OrcaWorks::Systems
