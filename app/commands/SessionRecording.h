// Records a level played in the window as a replay: every finger that goes down, with its screen point and its
// time since the level became ready, and the seed the level started from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "content/ReplayFile.h"
#include "platform/input/Finger.h"

namespace OrcaWorks::TrailKnot::App {

class SessionRecording {
public:
    // Records into `file`, which holds the level played last (each level started replaces it).
    SessionRecording(std::filesystem::path file, std::uint64_t seed);
    ~SessionRecording();
    SessionRecording(const SessionRecording&) = delete;
    SessionRecording& operator=(const SessionRecording&) = delete;

    // Before a level loads: the shared random source starts again from the recording's seed, as a replay starts.
    void BeforeLoad() const;
    // The level at `levelPath` has become ready: the recording starts afresh.
    void Begin(const std::filesystem::path& levelPath);
    // Writes the recording so far as a replay that expects `result` ("won", "failed", "unfinished"); once per
    // level, later calls until the next Begin are ignored. Throws std::runtime_error when it cannot be written.
    void Write(const std::string& result);

    const std::filesystem::path& File() const { return file; }

private:
    void OnFingerDown(const Platform::Finger& finger);
    void OnFingerUpdate(const Platform::Finger& finger);

    std::filesystem::path file;
    std::uint64_t seed;
    Content::ReplayFile replay;
    double readyAt = 0.0;
    bool recording = false;
    int listener = 0;
    int moveListener = 0;
    std::optional<int> sweepingFinger;  // the finger of the last tap recorded
};

}  // namespace OrcaWorks::TrailKnot::App
