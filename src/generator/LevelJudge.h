// Judges levels already made: each is proved at the human pace (or, when it cannot be won so, at the quicker pace
// it is won at), measured, and played by the random human-paced bot through the real game, so that the measure
// can be checked against how often such play wins.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/LevelLoader.h"
#include "generator/DifficultyMeasure.h"

namespace OrcaWorks::TrailKnot::Generator {

struct JudgedLevel {
    std::string name;
    double minGap = 0.0;  // the pace it was proved and played at
    bool proved = false;
    Difficulty difficulty;
    double botWinRate = 0.0;  // of the bot's runs at that pace through the game
};

class LevelJudge {
public:
    static constexpr double HUMAN_GAP = 0.5;
    static constexpr double QUICK_GAP = 0.2;  // what the quick-tap base levels are won at
    static constexpr int BOT_RUNS = 40;
    static constexpr long MAX_STATES = 1'000'000;

    LevelJudge() = delete;

    // Leaves the engine fresh.
    static JudgedLevel Judge(const Content::LoadedLevel& level, const std::filesystem::path& path, int botRuns,
                             const std::function<void()>& progress = {});
    // Spearman's rank correlation of two equally long series, ties given their mean rank; 0 when either is
    // constant or shorter than two.
    static double RankCorrelation(const std::vector<double>& a, const std::vector<double>& b);
};

}  // namespace OrcaWorks::TrailKnot::Generator
