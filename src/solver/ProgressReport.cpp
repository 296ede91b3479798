/*
 * Reads the steady clock for Tick and calls back once the interval has passed since construction
 * or the last report.
 */
#include "solver/ProgressReport.h"

#include <utility>

namespace OrcaWorks::TrailKnot::Solver {

ProgressReport::ProgressReport(Progress callback, std::chrono::steady_clock::duration least)
    : progress(std::move(callback)), interval(least), last(std::chrono::steady_clock::now()) {}

void ProgressReport::Check(long states, std::size_t depth) {
    const auto now = std::chrono::steady_clock::now();
    if (now - last < interval) return;
    last = now;
    // Tick has already returned if the callback is empty.
    progress(states, depth);
}

}  // namespace OrcaWorks::TrailKnot::Solver
