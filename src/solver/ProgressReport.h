// Tells a long search's caller how far it has got, by the clock: once a second or so, however quickly or
// slowly positions go by, across every search that shares the report.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

namespace OrcaWorks::TrailKnot::Solver {

class ProgressReport {
public:
    using Progress = std::function<void(long states, std::size_t depth)>;
    static constexpr std::chrono::milliseconds INTERVAL{1000};

    // `progress` may be empty: then nothing is reported. `interval` is the least time between two reports.
    explicit ProgressReport(Progress progress = {}, std::chrono::steady_clock::duration interval = INTERVAL);

    // Positions counted before the search now running, by the searches that shared this report earlier.
    long Before() const { return before; }
    void AddSearched(long states) { before += states; }
    // Cheap enough for every position: the clock is read only now and then.
    void Tick(long states, std::size_t depth) {
        if (!progress || ++sinceClock < CLOCK_EVERY) return;
        sinceClock = 0;
        Check(before + states, depth);
    }

private:
    static constexpr int CLOCK_EVERY = 256;
    void Check(long states, std::size_t depth);

    Progress progress;
    std::chrono::steady_clock::duration interval;
    std::chrono::steady_clock::time_point last;
    long before = 0;
    int sinceClock = 0;
};

}  // namespace OrcaWorks::TrailKnot::Solver
