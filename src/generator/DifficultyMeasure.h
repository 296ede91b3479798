// How hard a level is, measured rather than guessed: careful random tap orders at a human pace are played in the
// solver's model of the rules, and the share that still wins, with what the solver's proof examined, gives a score
// from 0 (every such order wins) to 100. The bot that plays the same kind of orders through the real game
// (Session::RandomPacedBot) is what the score is checked against.
#pragma once

#include <cstdint>

#include "session/LevelProver.h"
#include "session/RandomPacedBot.h"
#include "solver/LevelSolver.h"

namespace OrcaWorks::TrailKnot::Generator {

struct Difficulty {
    double score = 0.0;          // 0 to 100
    double winShare = 0.0;       // of the random human-paced tap orders played in the model, those that won
    long states = 0;             // positions the proof's search examined
    long deadEnds = 0;           // of those, the ones from which everything was lost
    double solutionSeconds = 0;  // when the proof's human-paced plan won in the game
    double timer = 0;            // the level's time limit
};

class DifficultyMeasure {
public:
    static constexpr int ROLLOUTS = 200;
    // Weights of the score: the share of orders that lose carries it; how much the search had to examine
    // separates the levels that no random order wins (a million positions count in full).
    static constexpr double SHARE_WEIGHT = 90.0;
    static constexpr double SEARCH_WEIGHT = 10.0;
    static constexpr double FULL_SEARCH_DIGITS = 6.0;

    DifficultyMeasure() = delete;

    // The share of `rollouts` orders (drawn from `seed`) that win in the solver's model, at the pace of the
    // shortest gap: each tap a random gap of `pace` after the last, on a character picked at random among those
    // the model lets go, of the colour of the group in front when there are such, as the bot picks them.
    static double WinShare(const Content::LevelFile& level, Session::BotPace pace, int rollouts,
                           std::uint64_t seed = 1);
    static double Score(double winShare, long states);
    // The level's difficulty from its proof (searched at the shortest gap of `pace`), with the model's orders at
    // `pace`.
    static Difficulty Measure(const Content::LevelFile& level, const Session::LevelProof& proof, Session::BotPace pace);
};

}  // namespace OrcaWorks::TrailKnot::Generator
