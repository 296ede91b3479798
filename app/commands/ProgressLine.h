// The progress of a long command on the error stream: the latest status, written when it changes a second or more
// after the last line, and written again every two seconds while nothing changes (a proof through the game can
// take long between two reports of its own).
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

namespace OrcaWorks::TrailKnot::App {

class ProgressLine {
public:
    static constexpr std::chrono::milliseconds MIN_GAP{1000};  // between two lines on a change
    static constexpr std::chrono::milliseconds MAX_GAP{2000};  // the longest silence

    // Lines read "trailknot NAME: status (12 s)", counted from now.
    ProgressLine(std::string command, std::ostream& err);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void operator()(const std::string& status);

private:
    using Clock = std::chrono::steady_clock;
    void WriteLocked(Clock::time_point now);

    std::string command;
    std::ostream& err;
    std::mutex mutex;  // the status, the stream and the times; the ticker runs on its own thread
    std::condition_variable_any wake;
    std::string status;
    Clock::time_point started = Clock::now();
    Clock::time_point last = started;
    std::jthread ticker;  // last: it stops and joins before the rest goes
};

}  // namespace OrcaWorks::TrailKnot::App
