// Where the time to the first picture goes: the play command marks each step of its start, and with --timings
// prints them once the window shows its first frame, so a slow start can be put down to its step.
#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace OrcaWorks::TrailKnot::App {

class StartTimings {
public:
    using Clock = std::chrono::steady_clock;

    explicit StartTimings(Clock::time_point start) : start(start), last(start) {}

    // The step that ends now took the time since the last mark.
    void Mark(std::string step);
    // Marks `step` as having taken `length`, run beside the others (on another thread), without moving the last
    // mark.
    void MarkBeside(std::string step, Clock::duration length);
    // One line: "start-up: STEP 12.3 ms, ..., first picture 95.1 ms after start".
    void Print(std::ostream& out) const;

private:
    Clock::time_point start;
    Clock::time_point last;
    std::vector<std::pair<std::string, Clock::duration>> steps;
};

}  // namespace OrcaWorks::TrailKnot::App
