/*
 * Drives a GameSession tick by tick with synthetic touches until the level is won or failed or its
 * time is up, and turns many such runs into a win rate. When a tap is due, the characters that can
 * leave at that moment are gathered afresh, one is drawn from a seeded generator, and a press and
 * a release are queued on its cell. Runs share the current engine, so it is reset between them.
 */
#include "session/RandomPacedBot.h"

#include <algorithm>
#include <vector>

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"
#include "platform/random/Random.h"
#include "session/GameSession.h"
#include "session/LeavingCharacter.h"
#include "session/PlanPlayer.h"
#include "session/ReplayRunner.h"
#include "slots/SlotsHandler.h"
#include "slots/TargetSlotsHandler.h"

namespace OrcaWorks::TrailKnot::Session {

using namespace Platform;

namespace {
constexpr int POINTER_ID = 0;

// The characters a tap sends off now; those of the ready group's colour when there are any, and for base
// characters only those.
std::vector<const Grids::GridElement*> Leavers(GameSession& session, bool baseCharacters) {
    std::vector<const Grids::GridElement*> found;
    const Grids::GridManager* board = session.Board();
    const Slots::SlotsHandler* slots = board != nullptr ? board->GetSlotsHandler() : nullptr;
    if (slots == nullptr) return found;
    const Slots::TargetSlotsHandler* group = slots->GetTargetSlotsHandler();
    const bool groupTakes = group != nullptr && group->IsReady() && !group->IsFull();
    // Without a ready group that has room, no base character may be tapped; the empty list makes
    // the caller wait.
    if (baseCharacters && !groupTakes) return found;
    std::vector<const Grids::GridElement*> intoGroup;
    for (const auto& [at, ref] : board->GetGridElements()) {
        const Grids::GridElement* cell = ref.Get();
        if (cell == nullptr || !CanLeaveNow(*board, *cell)) continue;
        // groupTakes is false for a null group, so group is dereferenced only when it exists.
        const bool ofGroup = groupTakes && cell->GetCharacter()->Type() == group->CharacterType();
        if (baseCharacters && !ofGroup) continue;
        found.push_back(cell);
        if (ofGroup) intoGroup.push_back(cell);
    }
    // What goes straight into the group is what a player looks for first.
    return intoGroup.empty() ? found : intoGroup;
}
}  // namespace

std::string RandomPacedBot::Play(const Content::LoadedLevel& level, BotPace pace, std::uint64_t seed) {
    Engine& engine = Engine::Current();
    // Gaps and picks share this one generator, so adding or reordering a draw changes the rest of
    // the run for a given seed.
    Random taps(seed);
    GameSession session(level.data, seed);
    if (!session.RunUntilReady()) return "unfinished";
    const bool baseCharacters = level.file.characterKind == Content::LevelFile::CharacterKind::Base;
    const double readyAt = engine.GetClock().unscaledTime;
    // The cap limits the time since ready, before readyAt is added: a timer of 60 allows 70
    // seconds, or MAX_SECONDS if that is less.
    const double stopAt = std::min<double>(level.file.timer + OVERTIME_SECONDS, ReplayRunner::MAX_SECONDS) + readyAt;
    const auto ended = [&] { return session.IsWon() || session.IsFailed(); };
    const auto gap = [&] {
        // A maxGap below minGap is raised to it, so 0.8 and 0.5 draw from 0.8 to 0.8, not from a
        // reversed range.
        return engine.GetClock().unscaledTime +
               taps.Range(static_cast<float>(pace.minGap), static_cast<float>(std::max(pace.minGap, pace.maxGap)));
    };
    double nextTapAt = gap();
    while (!ended() && engine.GetClock().unscaledTime < stopAt) {
        if (engine.GetClock().unscaledTime < nextTapAt) {
            engine.Tick();
            continue;
        }
        const std::vector<const Grids::GridElement*> leavers = Leavers(session, baseCharacters);
        if (leavers.empty()) {
            // A player waits for something to become possible.
            engine.Tick();
            // nextTapAt stays in the past, so the board is asked again after each tick.
            continue;
        }
        const Grids::GridElement* cell =
            leavers[static_cast<std::size_t>(taps.Range(0, static_cast<int>(leavers.size())))];
        const Vector2 point = session.ScreenPointOfCell(*cell);
        TouchInput::Current().QueuePointerDown(POINTER_ID, point);
        // The press gets a tick of its own before the release is queued.
        engine.Tick();
        TouchInput::Current().QueuePointerUp(POINTER_ID, point);
        engine.Tick();
        // Drawn after both ticks, so the gap runs from the end of the tap.
        nextTapAt = gap();
    }
    return session.IsWon() ? "won" : session.IsFailed() ? "failed" : "unfinished";
}

double RandomPacedBot::WinRate(const Content::LoadedLevel& level, BotPace pace, int runs) {
    int won = 0;
    for (int run = 1; run <= runs; ++run) {
        if (Play(level, pace, static_cast<std::uint64_t>(run)) == "won") ++won;
        // Play's session is already destroyed here, so the reset never pulls the engine from under
        // it.
        PlanPlayer::ResetGame();
    }
    // The cast keeps the fraction: 3 wins in 4 runs give 0.75.
    return runs > 0 ? static_cast<double>(won) / runs : 0.0;
}

}  // namespace OrcaWorks::TrailKnot::Session
