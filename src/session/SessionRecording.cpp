#include "session/SessionRecording.h"

#include <algorithm>
#include <utility>

#include "content/ReplayFileWriter.h"
#include "flow/LevelSystem.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"
#include "platform/random/Random.h"
#include "session/GameSession.h"

namespace OrcaWorks::TrailKnot::Session {

using namespace Platform;

SessionRecording::SessionRecording(std::filesystem::path recordFile, std::uint64_t recordSeed,
                                   const std::vector<Content::LoadedLevel>& levels)
    : file(std::move(recordFile)), seed(recordSeed) {
    for (const Content::LoadedLevel& level : levels) levelFiles.emplace_back(level.data.get(), level.path);
    subscriptions.Add(this, &SessionRecording::OnLevelUnloaded);
    subscriptions.Add(this, &SessionRecording::OnReady);
    TouchInput& touch = TouchInput::Current();
    downListener = touch.OnFingerDown().Add([this](const Finger& finger) { OnFingerDown(finger); });
    updateListener = touch.OnFingerUpdate().Add([this](const Finger& finger) { OnFingerUpdate(finger); });
    upListener = touch.OnFingerUp().Add([this](const Finger& finger) { OnFingerUp(finger); });
}

SessionRecording::~SessionRecording() {
    TouchInput& touch = TouchInput::Current();
    touch.OnFingerDown().Remove(downListener);
    touch.OnFingerUpdate().Remove(updateListener);
    touch.OnFingerUp().Remove(upListener);
}

// The old level is gone and the new one not yet spawned: from here on a replay of the new level runs alike.
void SessionRecording::OnLevelUnloaded(const Systems::LevelUnloadedEvent&) { Random::Shared().Seed(seed); }

// Noted in the frame the level becomes ready, the frame a replay of it starts counting from.
void SessionRecording::OnReady(const Systems::GameReadyEvent&) {
    recording = false;
    heldFinger.reset();
    const auto* levels = Systems::Orca::GetSystem<Systems::LevelSystem>();
    const Systems::ILevel* level = levels != nullptr ? levels->CurrentLevel().get() : nullptr;
    const auto played =
        std::find_if(levelFiles.begin(), levelFiles.end(), [level](const auto& entry) { return entry.first == level; });
    if (played == levelFiles.end()) return;  // not a level of the list: nothing a replay could load
    replay = {};
    replay.levelPath = played->second.string();
    replay.seed = seed;
    readyAt = Engine::Current().GetClock().unscaledTime;
    recording = true;
}

void SessionRecording::Write(const std::string& result) {
    if (!recording) return;
    recording = false;
    replay.expect = result;
    // A level left unfinished is played back to where it was left, not on to its own end.
    if (result == "unfinished") replay.until = Engine::Current().GetClock().unscaledTime - readyAt;
    Content::ReplayFileWriter::Write(replay, file);
}

double SessionRecording::FrameBefore() const {
    const Clock& clock = Engine::Current().GetClock();
    return std::max(0.0, clock.unscaledTime - clock.unscaledDeltaTime - readyAt);
}

void SessionRecording::OnFingerDown(const Finger& finger) {
    if (!recording) return;
    // The loading curtain, still fading out, takes a press and nothing in the game hears it; a replay, which
    // starts without a curtain, would hand it to the board.
    if (finger.IsOverGui() && GameSession::IsCurtainUp()) return;
    const double at = FrameBefore();
    // One pointer plays a replay: a second finger going down lifts the first.
    if (heldFinger && !replay.taps.empty()) replay.taps.back().release = at;
    Content::ReplayTap tap;
    tap.at = at;
    tap.screen = finger.StartScreenPosition();
    replay.taps.push_back(tap);
    heldFinger = finger.Index();
}

// A held pointer that moves sweeps (it collects the stars it passes): each frame's new point joins its tap.
void SessionRecording::OnFingerUpdate(const Finger& finger) {
    if (!recording || heldFinger != finger.Index() || finger.ScreenPosition() == finger.LastScreenPosition()) return;
    replay.taps.back().sweepScreen.push_back(finger.ScreenPosition());
    replay.taps.back().sweepAt.push_back(FrameBefore());
}

void SessionRecording::OnFingerUp(const Finger& finger) {
    if (!recording || heldFinger != finger.Index()) return;
    replay.taps.back().release = FrameBefore();
    heldFinger.reset();
}

}  // namespace OrcaWorks::TrailKnot::Session
