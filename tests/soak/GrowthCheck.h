// Judges the figures of many rounds: the memory a round leaves behind and the time a frame takes must stay flat
// once the first rounds have warmed caches and pools up.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "SoakFindings.h"

namespace OrcaWorks::TrailKnot::Soak {

class GrowthCheck {
public:
    static constexpr int WARM_UP_ROUNDS = 2;
    static constexpr int MIN_JUDGED_ROUNDS = 3;                     // after the warm-up
    static constexpr double HEAP_GROWTH_LIMIT = 64.0 * 1024;        // bytes a round, on average
    static constexpr double RESIDENT_GROWTH_LIMIT = 1024.0 * 1024;  // bytes a round, on average
    static constexpr double TIME_GROWTH_FACTOR = 1.5;               // late rounds against early ones

    struct Round {
        // Processor time a simulated frame took: the bot's rounds differ in length with their seeds.
        double cpuSecondsPerFrame;
        std::size_t heapBytes;      // live heap after the round, the game torn down
        std::size_t residentBytes;  // resident set then
    };

    void Add(Round round) { rounds.push_back(round); }
    // Average growth a round from the end of the warm-up to the last round; 0 before there is any.
    double HeapGrowthPerRound() const;
    double ResidentGrowthPerRound() const;
    // Adds a finding for every figure that grows; says so when there are too few rounds to tell.
    void Judge(bool judgeResidentSet, SoakFindings& findings) const;

private:
    double GrowthPerRound(std::size_t Round::*field) const;
    bool Enough() const { return static_cast<int>(rounds.size()) >= WARM_UP_ROUNDS + MIN_JUDGED_ROUNDS; }

    std::vector<Round> rounds;
};

}  // namespace OrcaWorks::TrailKnot::Soak
