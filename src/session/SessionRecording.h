// Records the level played last in the window as a replay that plays it again to the same end: the level's
// file, the seed it started from, and every press, move and lift of the pointer at the frame that handled it,
// timed from the frame the level became ready.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "flow/GameReadyEvent.h"
#include "flow/LevelUnloadedEvent.h"
#include "framework/EventSubscriptions.h"
#include "platform/input/Finger.h"

namespace OrcaWorks::TrailKnot::Session {

class SessionRecording {
public:
    // Records into `file`, which holds the level played last (each level that becomes ready starts the
    // recording afresh) of `levels`. Each level load starts the shared random source again from `seed`, as a
    // replay of that level starts. Listens from now on, so it is made before the first level loads.
    SessionRecording(std::filesystem::path file, std::uint64_t seed, const std::vector<Content::LoadedLevel>& levels);
    ~SessionRecording();
    SessionRecording(const SessionRecording&) = delete;
    SessionRecording& operator=(const SessionRecording&) = delete;

    // Writes the recording so far as a replay that expects `result` ("won", "failed", "unfinished"; an
    // unfinished one ends where the recording stops); once per level, later calls until the next level is ready
    // are ignored, as are calls before the first. Throws std::runtime_error when it cannot be written.
    void Write(const std::string& result);

    const std::filesystem::path& File() const { return file; }

private:
    void OnLevelUnloaded(const Systems::LevelUnloadedEvent&);
    void OnReady(const Systems::GameReadyEvent&);
    void OnFingerDown(const Platform::Finger& finger);
    void OnFingerUpdate(const Platform::Finger& finger);
    void OnFingerUp(const Platform::Finger& finger);
    // The time of the frame before the one now handling input, since the level became ready: a replay queues a
    // pointer event after that frame, so that the next one handles it, as here.
    double FrameBefore() const;

    std::filesystem::path file;
    std::uint64_t seed;
    std::vector<std::pair<const Systems::ILevel*, std::filesystem::path>> levelFiles;
    Content::ReplayFile replay;
    double readyAt = 0.0;
    bool recording = false;
    int downListener = 0;
    int updateListener = 0;
    int upListener = 0;
    std::optional<int> heldFinger;  // the finger of the last tap recorded, while it is down
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot::Session
