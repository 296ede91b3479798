/*
 * Prints a command's progress from two sides: the caller's reports and a ticker thread that
 * repeats the latest status through quiet spells. Both go through WriteLocked with the mutex held,
 * and share the time of the last line.
 */
#include "commands/ProgressLine.h"

#include <iomanip>

namespace OrcaWorks::TrailKnot::App {

ProgressLine::ProgressLine(std::string name, std::ostream& stream)
    : command(std::move(name)), err(stream), ticker([this](const std::stop_token& stop) {
          std::unique_lock lock(mutex);
          while (!stop.stop_requested()) {
              // The predicate stays false, so the wait ends only on its timeout or a stop request;
              // the mutex is free meanwhile.
              wake.wait_for(lock, stop, MAX_GAP, [] { return false; });
              if (stop.stop_requested()) break;
              const Clock::time_point now = Clock::now();
              if (!status.empty() && now - last >= MAX_GAP) WriteLocked(now);
          }
      }) {}

ProgressLine::~ProgressLine() {
    ticker.request_stop();
    ticker.join();
}

void ProgressLine::operator()(const std::string& line) {
    std::lock_guard lock(mutex);
    status = line;
    const Clock::time_point now = Clock::now();
    // A status that comes too soon is stored, not lost.
    if (now - last >= MIN_GAP) WriteLocked(now);
}

void ProgressLine::WriteLocked(Clock::time_point now) {
    last = now;
    err << "trailknot " << command << ": " << status << " (" << std::fixed << std::setprecision(0)
        << std::chrono::duration<double>(now - started).count() << " s)" << std::endl;
}

}  // namespace OrcaWorks::TrailKnot::App
