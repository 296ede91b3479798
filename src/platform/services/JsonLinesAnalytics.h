// The local analytics service: each event is one JSON object on its own line of a file in the data
// directory, so a play session's funnel can be read with any text tool.
//
//   {"event":"LevelStarted","level":3,"time":12.5,"utc":"2026-12-25T01:02:03Z"}
//
// "time" is seconds since the game started (unscaled), "utc" the wall-clock moment; "parameters" appears
// when the caller gave any. Lines are appended one by one, so a crash loses nothing written. A link or a special
// file (a FIFO) in the file's place is refused with one warning: nothing is written outside the data directory.
#pragma once

#include <functional>
#include <string>

#include "platform/services/IAnalyticsService.h"

namespace OrcaWorks::Platform {

class JsonLinesAnalytics : public IAnalyticsService {
public:
    static constexpr const char* FILE_NAME = "Analytics.jsonl";

    // Writes to `path`; empty means FILE_NAME in the data directory, resolved at the first event.
    explicit JsonLinesAnalytics(std::string path = "");

    void LevelStarted(int levelNumber, const Parameters& parameters = {}) override;
    void LevelCompleted(int levelNumber, const Parameters& parameters = {}) override;
    void LevelFailed(int levelNumber, const Parameters& parameters = {}) override;

    // The file written to (empty until the first event when it comes from the data directory).
    const std::string& Path() const { return path; }

private:
    void Write(const char* event, int levelNumber, const Parameters& parameters);

    std::string path;
    bool warned = false;  // one warning for a file that cannot be written, not one per event
};

}  // namespace OrcaWorks::Platform
