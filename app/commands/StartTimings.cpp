/*
 * Collects named durations on a steady clock and prints them on one line, closing with the time
 * from the start to the last mark, not to the moment of printing.
 */
#include "commands/StartTimings.h"

#include <iomanip>

namespace OrcaWorks::TrailKnot::App {

namespace {
double Milliseconds(StartTimings::Clock::duration length) {
    return std::chrono::duration<double, std::milli>(length).count();
}
}  // namespace

void StartTimings::Mark(std::string step) {
    // The clock is read once, so no time falls between steps: marks at 10 and 25 ms give steps of
    // 10 and 15 ms.
    const Clock::time_point now = Clock::now();
    steps.emplace_back(std::move(step), now - last);
    last = now;
}

void StartTimings::MarkBeside(std::string step, Clock::duration length) { steps.emplace_back(std::move(step), length); }

void StartTimings::Print(std::ostream& out) const {
    out << "start-up:" << std::fixed << std::setprecision(1);
    for (const auto& [step, length] : steps) out << ' ' << step << ' ' << Milliseconds(length) << " ms,";
    out << " first picture " << Milliseconds(last - start) << " ms after start\n";
}

}  // namespace OrcaWorks::TrailKnot::App
