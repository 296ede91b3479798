/*
 * Plays one loaded level in a live session, one engine tick per frame, by queueing pointer events
 * on cells picked from the board as it stands at that moment. CanLeave filters the cells, Play
 * draws one of them, and the wait before the next try is drawn straight after the tap. The session
 * and the player's own draws start from the same seed. The engine is shared state, so Play resets
 * the game before the session starts and again before it returns.
 */
#include "session/oracle/RandomPlayer.h"

#include <algorithm>

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "board/OrcaConstants.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"
#include "platform/random/Random.h"
#include "session/GameSession.h"
#include "session/PlanPlayer.h"
#include "slots/SlotsHandler.h"
#include "slots/TargetSlotsHandler.h"

namespace OrcaWorks::TrailKnot::Oracle {

namespace {
constexpr int POINTER_ID = 0;
constexpr float GROUP_TYPE_SHARE = 0.85f;  // of the taps, when a character of the group's type can go
constexpr float AT_ONCE_SHARE = 0.5f;      // of the waits, that end as soon as the gap allows
constexpr int MAX_EXTRA_WAIT_FRAMES = 60;

// A free waiting slot is required even for a character whose own group has room, so while the row
// is full no cell passes and Play just lets frames go by.
bool CanLeave(Grids::GridManager& board, const Grids::GridElement& cell) {
    const Characters::Character* character = cell.GetCharacter();
    const Slots::SlotsHandler* slots = board.GetSlotsHandler();
    return character != nullptr && character->IsSelectAvailable() && slots != nullptr &&
           slots->GetEmptySlot() != nullptr && board.FindAnyPath(&cell, OrcaConstants::MAX_TURN_COUNT);
}
}  // namespace

RandomRun RandomPlayer::Play(const Content::LoadedLevel& level, std::uint64_t seed, Solver::SolverPace pace) {
    Session::PlanPlayer::ResetGame();
    Platform::Engine& engine = Platform::Engine::Current();
    Platform::Random random(seed);
    RandomRun run;
    {
        Session::GameSession session(level.data, seed);
        if (!session.RunUntilReady()) {
            run.result = "unfinished";
            Session::PlanPlayer::ResetGame();
            return run;
        }
        const int gap = std::max(pace.MinGapFrames(), 1);
        const int lastFrame = Solver::SolverPace::Frames(MAX_SECONDS);
        const auto ended = [&] { return session.IsWon() || session.IsFailed(); };
        int frame = 0;
        int nextTry = 0;
        while (!ended() && frame < lastFrame) {
            if (frame >= nextTry) {
                Grids::GridManager* board = session.Board();
                const Slots::SlotsHandler* slots = board != nullptr ? board->GetSlotsHandler() : nullptr;
                const Slots::TargetSlotsHandler* group = slots != nullptr ? slots->GetTargetSlotsHandler() : nullptr;
                std::vector<Grids::GridElement*> free, ofGroup;
                if (board != nullptr)
                    for (const auto& [at, element] : board->GetGridElements()) {
                        Grids::GridElement* cell = element.Get();
                        if (cell == nullptr || !CanLeave(*board, *cell)) continue;
                        free.push_back(cell);
                        if (group != nullptr && cell->GetCharacter()->Type() == group->CharacterType())
                            ofGroup.push_back(cell);
                    }
                if (!free.empty()) {
                    // ofGroup is a subset of free, so the remaining 15% of draws can still land on
                    // the group's type. With ofGroup empty the choice falls to free and no share
                    // is drawn.
                    const auto& pool = !ofGroup.empty() && random.Value() < GROUP_TYPE_SHARE ? ofGroup : free;
                    Grids::GridElement* cell =
                        pool[static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())))];
                    // Noted before the two ticks below, so the frame is that of the press and the
                    // position is read before the game reacts to it.
                    run.taps.push_back({cell->GridPos(), frame});
                    const Platform::Vector2 point = session.ScreenPointOfCell(*cell);
                    Platform::TouchInput::Current().QueuePointerDown(POINTER_ID, point);
                    engine.Tick();
                    Platform::TouchInput::Current().QueuePointerUp(POINTER_ID, point);
                    engine.Tick();
                    frame += 2;
                    // Counted from the press, not from the end of the two ticks. With a gap of 12,
                    // a tap on frame 100 puts the next try at 112 at the earliest and at 172 at
                    // the latest.
                    nextTry = run.taps.back().frame + gap +
                              (random.Value() < AT_ONCE_SHARE ? 0 : random.Range(0, MAX_EXTRA_WAIT_FRAMES + 1));
                    continue;
                }
            }
            engine.Tick();
            ++frame;
        }
        run.endFrame = frame;
        run.result = session.IsWon() ? "won" : session.IsFailed() ? "failed" : "unfinished";
    }
    Session::PlanPlayer::ResetGame();
    return run;
}

}  // namespace OrcaWorks::TrailKnot::Oracle
