/*
 * Plays a replay's taps against a headless session and builds the JSON report. The engine is
 * ticked up to each tap's time, the pointer goes down for one frame and up for the next, and the
 * outcome is judged between the two. The recorder gathers states and refusals on the side. After
 * the last tap the run goes on until the level ends or the time limit is reached.
 */
#include "commands/ReplayRunner.h"

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "commands/GameSession.h"
#include "commands/ReplayRecorder.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelSystem.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"
#include "slots/Slot.h"
#include "slots/TargetSlot.h"

namespace OrcaWorks::TrailKnot::App {

using nlohmann::json;
using namespace Platform;

namespace {
constexpr int POINTER_ID = 0;

// Where a tapped character went, judged right after the frame of the tap.
std::string OutcomeOf(const Ref<Characters::Character>& tapped, int refusals) {
    // A refusal outranks the character's position, since a refused character may still sit under a
    // parent that would match below.
    if (refusals > 0) return "no-route";
    const Characters::Character* character = tapped.Get();
    if (character == nullptr) return "ignored";
    const GameObject* parent = character->GetGameObject().GetParent();
    if (parent == nullptr) return "ignored";
    // Tested before Slot, so an object carrying both counts as a target.
    if (parent->GetComponent<Slots::TargetSlot>() != nullptr) return "target";
    if (parent->GetComponent<Slots::Slot>() != nullptr) return "waiting";
    return "ignored";
}

json TapJson(const Content::ReplayTap& tap) {
    json entry{{"at", tap.at}};
    if (tap.cell) entry["cell"] = {tap.cell->x, tap.cell->y};
    if (tap.screen) entry["screen"] = {tap.screen->x, tap.screen->y};
    return entry;
}
}  // namespace

json ReplayRunner::Run(const Content::ReplayFile& replay, std::shared_ptr<Systems::LevelData> level) {
    Engine& engine = Engine::Current();
    // Made before the session, so that its subscriptions are in place when the session starts.
    ReplayRecorder recorder;
    GameSession session(level, replay.seed);
    json report{{"seed", replay.seed}};
    if (!session.RunUntilReady()) {
        report["result"] = "unfinished";
        report["error"] = "the level did not become ready";
        return report;
    }
    const double readyAt = engine.GetClock().unscaledTime;
    // Limits count from ready, not from the engine's start: ready at 1.5 s with `until` 10 stops
    // at 11.5 s.
    const double stopAt = readyAt + replay.until.value_or(MAX_SECONDS);
    auto since = [&] { return engine.GetClock().unscaledTime - readyAt; };
    auto ended = [&] { return session.IsWon() || session.IsFailed(); };

    json taps = json::array();
    // Taps are played in file order without sorting, so one timed earlier than its predecessor is
    // pressed late. The 1e-9 keeps a clock that rounding left just short of the tap's time from
    // costing an extra frame.
    for (const Content::ReplayTap& tap : replay.taps) {
        while (!ended() && since() + 1e-9 < tap.at && engine.GetClock().unscaledTime < stopAt) engine.Tick();
        // Taps left over once the level has ended or time is up do not appear in the report.
        if (ended() || engine.GetClock().unscaledTime >= stopAt) break;
        json entry = TapJson(tap);
        Vector2 point;
        Ref<Characters::Character> tapped;
        if (tap.cell) {
            Grids::GridManager* board = session.Board();
            Grids::GridElement* cell =
                board != nullptr && board->GetGridElements().ContainsKey(*tap.cell) ? board->GetGridElements().at(*tap.cell).Get() : nullptr;
            if (cell == nullptr) {
                entry["outcome"] = "ignored";
                entry["note"] = "no such cell on the board";
                taps.push_back(entry);
                // No frame passes for a missing cell.
                continue;
            }
            // Noted before the press, because the outcome depends on where this same character is
            // afterwards.
            tapped = cell->GetCharacter();
            point = session.ScreenPointOfCell(*cell);
        } else {
            point = *tap.screen;
        }
        // Drops refusals counted earlier, so that the next count belongs to this tap's frame
        // alone.
        recorder.TakeRefusals();
        TouchInput::Current().QueuePointerDown(POINTER_ID, point);
        engine.Tick();
        entry["outcome"] = OutcomeOf(tapped, recorder.TakeRefusals());
        TouchInput::Current().QueuePointerUp(POINTER_ID, point);
        engine.Tick();
        taps.push_back(entry);
    }
    while (!ended() && engine.GetClock().unscaledTime < stopAt) engine.Tick();

    report["result"] = session.IsWon() ? "won" : session.IsFailed() ? "failed" : "unfinished";
    report["endedAt"] = since();
    json states = json::array();
    // States entered before ready get a negative time.
    for (const auto& s : recorder.States()) states.push_back({{"state", s.state}, {"at", s.at - readyAt}});
    report["states"] = states;
    report["taps"] = taps;
    if (auto* gameStates = Systems::Orca::GetSystem<Systems::GameStateSystem>()) {
        report["gamesStarted"] = gameStates->GamesStarted();
        report["gamesWon"] = gameStates->GamesWon();
        report["gamesFailed"] = gameStates->GamesFailed();
    }
    if (auto* levels = Systems::Orca::GetSystem<Systems::LevelSystem>())
        report["currentLevelNumber"] = levels->CurrentLevelNumber();
    return report;
}

}  // namespace OrcaWorks::TrailKnot::App
