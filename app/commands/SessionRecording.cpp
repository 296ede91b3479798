#include "commands/SessionRecording.h"

#include <algorithm>
#include <utility>

#include "content/ReplayFileWriter.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"
#include "platform/random/Random.h"

namespace OrcaWorks::TrailKnot::App {

using namespace Platform;

SessionRecording::SessionRecording(std::filesystem::path recordFile, std::uint64_t recordSeed)
    : file(std::move(recordFile)), seed(recordSeed) {
    listener = TouchInput::Current().OnFingerDown().Add([this](const Finger& finger) { OnFingerDown(finger); });
    moveListener = TouchInput::Current().OnFingerUpdate().Add([this](const Finger& finger) { OnFingerUpdate(finger); });
}

SessionRecording::~SessionRecording() {
    TouchInput::Current().OnFingerDown().Remove(listener);
    TouchInput::Current().OnFingerUpdate().Remove(moveListener);
}

void SessionRecording::BeforeLoad() const { Random::Shared().Seed(seed); }

void SessionRecording::Begin(const std::filesystem::path& levelPath) {
    replay = {};
    replay.levelPath = levelPath.string();
    replay.seed = seed;
    readyAt = Engine::Current().GetClock().unscaledTime;
    recording = true;
}

void SessionRecording::Write(const std::string& result) {
    if (!recording) return;
    recording = false;
    replay.expect = result;
    Content::ReplayFileWriter::Write(replay, file);
}

void SessionRecording::OnFingerDown(const Finger& finger) {
    if (!recording) return;
    // The finger is handled in the frame after the one a replay taps in, so the tap is dated a frame earlier.
    const Clock& clock = Engine::Current().GetClock();
    const double at = std::max(0.0, clock.unscaledTime - clock.unscaledDeltaTime - readyAt);
    replay.taps.push_back({at, std::nullopt, finger.ScreenPosition(), std::nullopt, {}, {}});
    sweepingFinger = finger.Index();
}

// A held pointer that moves sweeps (it collects the stars it passes): each frame's new point joins its tap.
void SessionRecording::OnFingerUpdate(const Finger& finger) {
    if (!recording || replay.taps.empty() || sweepingFinger != finger.Index()) return;
    if (finger.ScreenPosition() != finger.LastScreenPosition())
        replay.taps.back().sweepScreen.push_back(finger.ScreenPosition());
}

}  // namespace OrcaWorks::TrailKnot::App
