/*
 * Judges from the recorded rounds whether memory or frame time keeps rising, and adds a finding
 * for each limit passed. Memory is compared between the last warm-up round and the newest one,
 * time between the medians of two halves of the rounds after the warm-up.
 */
#include "GrowthCheck.h"

#include <algorithm>
#include <iostream>

namespace OrcaWorks::TrailKnot::Soak {

namespace {
// For an even count this gives the upper of the two middle values: of 1, 2, 3 and 4 it returns
// values[2], which is 3.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

std::string KiB(double bytes) { return std::to_string(static_cast<long long>(bytes / 1024)) + " KiB"; }
}  // namespace

double GrowthCheck::GrowthPerRound(std::size_t Round::*field) const {
    // Without a round after the warm-up the span below would be zero, so no growth is reported.
    if (static_cast<int>(rounds.size()) <= WARM_UP_ROUNDS) return 0.0;
    const Round& first = rounds[WARM_UP_ROUNDS - 1];
    const Round& last = rounds.back();
    const auto span = static_cast<double>(rounds.size() - WARM_UP_ROUNDS);
    // The conversion comes before the subtraction because an unsigned difference would wrap when
    // memory shrinks. Going from 1000 to 3000 KiB over 10 rounds gives 200 KiB a round.
    return (static_cast<double>(last.*field) - static_cast<double>(first.*field)) / span;
}

double GrowthCheck::HeapGrowthPerRound() const { return GrowthPerRound(&Round::heapBytes); }
double GrowthCheck::ResidentGrowthPerRound() const { return GrowthPerRound(&Round::residentBytes); }

void GrowthCheck::Judge(bool judgeResidentSet, SoakFindings& findings) const {
    if (!Enough()) {
        std::cout << "growth: not judged; it takes at least " << WARM_UP_ROUNDS + MIN_JUDGED_ROUNDS << " rounds\n";
        return;
    }
    if (HeapGrowthPerRound() > HEAP_GROWTH_LIMIT)
        findings.Add("the heap grows by " + KiB(HeapGrowthPerRound()) + " a round (limit " + KiB(HEAP_GROWTH_LIMIT) +
                     ")");
    if (judgeResidentSet && ResidentGrowthPerRound() > RESIDENT_GROWTH_LIMIT)
        findings.Add("the resident set grows by " + KiB(ResidentGrowthPerRound()) + " a round (limit " +
                     KiB(RESIDENT_GROWTH_LIMIT) + ")");

    // The judged rounds split in an early and a late half; medians keep one slow round on a busy machine quiet.
    const auto judged = static_cast<std::ptrdiff_t>(rounds.size()) - WARM_UP_ROUNDS;
    const auto begin = rounds.begin() + WARM_UP_ROUNDS;
    // With an odd count the late half gets the extra round: 7 judged rounds split into 3 and 4.
    const auto middle = begin + judged / 2;
    std::vector<double> early;
    std::vector<double> late;
    for (auto it = begin; it != rounds.end(); ++it) (it < middle ? early : late).push_back(it->cpuSecondsPerFrame);
    const double earlyTime = Median(early);
    const double lateTime = Median(late);
    if (lateTime > earlyTime * TIME_GROWTH_FACTOR)
        findings.Add("frames slow down: " + std::to_string(earlyTime * 1e6) + " us early, " +
                     std::to_string(lateTime * 1e6) + " us late (processor time a frame, medians)");
}

}  // namespace OrcaWorks::TrailKnot::Soak
