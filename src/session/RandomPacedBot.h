// Plays a level through the real game headless the way a careful player who does not know the solution would:
// after each tap a random human gap, then a tap on a character picked at random among those the game lets go now,
// of the colour of the group in front when it can. It never throws a base character away: one whose colour is not
// the ready group's would burst in a waiting slot.
#pragma once

#include <cstdint>
#include <string>

#include "content/LevelLoader.h"

namespace OrcaWorks::TrailKnot::Session {

struct BotPace {
    double minGap = 0.5;  // seconds from one tap to the next, drawn evenly from [minGap, maxGap]
    double maxGap = 1.0;
};

class RandomPacedBot {
public:
    // How long past the level's time limit a run goes on before it counts as unfinished.
    static constexpr double OVERTIME_SECONDS = 10.0;

    // One run in the current engine, which must be fresh; `seed` draws the taps and seeds the game (the drone's
    // picks). Returns "won", "failed" or "unfinished", as a replay reports it.
    static std::string Play(const Content::LoadedLevel& level, BotPace pace, std::uint64_t seed);
    // The share of `runs` runs (seeds 1 to runs) that win; leaves the engine fresh.
    static double WinRate(const Content::LoadedLevel& level, BotPace pace, int runs);
};

}  // namespace OrcaWorks::TrailKnot::Session
