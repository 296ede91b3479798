#include "commands/PlanPlayer.h"

#include <cmath>

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "board/OrcaConstants.h"
#include "commands/GameSession.h"
#include "commands/ReplayRunner.h"
#include "elements/DroneController.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"
#include "slots/SlotsHandler.h"
#include "slots/TargetSlotsHandler.h"

namespace OrcaWorks::TrailKnot::App {

using namespace Platform;

namespace {
constexpr int POINTER_ID = 0;

// The character on `cell` can be tapped and leave now.
bool CanLeave(GameSession& session, Vector2Int cell) {
    Grids::GridManager* board = session.Board();
    if (board == nullptr || !board->GetGridElements().ContainsKey(cell)) return false;
    const Grids::GridElement* element = board->GetGridElements().at(cell).Get();
    const Characters::Character* character = element != nullptr ? element->GetCharacter() : nullptr;
    return character != nullptr && character->IsSelectAvailable() &&
           board->FindAnyPath(element, OrcaConstants::MAX_TURN_COUNT);
}

bool IsCaged(GameSession& session, Vector2Int cell) {
    Grids::GridManager* board = session.Board();
    if (board == nullptr || !board->GetGridElements().ContainsKey(cell)) return false;
    const Grids::GridElement* element = board->GetGridElements().at(cell).Get();
    const Characters::Character* character = element != nullptr ? element->GetCharacter() : nullptr;
    return character != nullptr && character->IsBlocked();
}

// The drone is on a flight, at whose end it may take back the cage it has set down or lift the one it is
// flying to.
bool IsDroneFlying() {
    const auto* drone = Engine::Current().Scenes().FindComponent<LevelElements::DroneController>();
    return drone != nullptr && drone->IsBusy();
}

// Replaces the plan from tap `next` on by one that does not begin with the caged tap; false when none wins.
bool Replan(std::vector<Solver::SolverTap>& plan, std::size_t next, const Solver::LevelSolver& solver) {
    Solver::SolverState state = solver.Start();
    Solver::SolverTap made;
    for (std::size_t i = 0; i < next; ++i) state = *solver.Apply(state, plan[i].cell, made);
    const Solver::SolverResult rest = solver.SolveFrom(state, plan[next].cell);
    if (rest.outcome != Solver::SolverResult::Outcome::Won) return false;
    plan.resize(next);
    plan.insert(plan.end(), rest.taps.begin(), rest.taps.end());
    return true;
}

// No character walks and the current group stands ready for the next one.
bool IsStill() {
    for (const Characters::Character* character : Engine::Current().Scenes().FindComponents<Characters::Character>())
        if (character->IsMoving()) return false;
    const auto* slots = Engine::Current().Scenes().FindComponent<Slots::SlotsHandler>();
    const Slots::TargetSlotsHandler* group = slots != nullptr ? slots->GetTargetSlotsHandler() : nullptr;
    return group == nullptr || (group->IsReady() && !group->IsFull());
}
}  // namespace

PlannedRun PlanPlayer::Play(std::vector<Solver::SolverTap> plan, const Solver::LevelSolver& solver,
                            std::shared_ptr<Systems::LevelData> level, const std::string& levelPath, bool snakes,
                            std::uint64_t seed) {
    Engine& engine = Engine::Current();
    PlannedRun run;
    run.replay.levelPath = levelPath;
    run.replay.seed = seed;
    GameSession session(std::move(level), seed);
    if (!session.RunUntilReady()) {
        run.result = "unfinished";
        run.problem = "the level did not become ready";
        return run;
    }
    const double readyAt = engine.GetClock().unscaledTime;
    auto since = [&] { return engine.GetClock().unscaledTime - readyAt; };
    auto ended = [&] { return session.IsWon() || session.IsFailed(); };

    double lastTap = -GROUP_TAP_GAP;
    for (std::size_t i = 0; i < plan.size() && run.problem.empty(); ++i) {
        // Snakes settle after every walk; a base group's taps come together, after the group before has gone.
        const bool settle = snakes || i == 0 || plan[i - 1].completesGroup;
        const double giveUpAt = since() + MAX_WAIT_SECONDS;
        double stillSince = -1.0;    // since when the board has been still (below 0: it is not), while that matters
        bool waitForFlight = false;  // no other plan wins; the drone's flight may still lift the cage
        while (!ended()) {
            if (settle && !IsStill()) {
                stillSince = -1.0;
            } else {
                if (stillSince < 0.0) stillSince = since();
                const bool settled = !settle || since() - stillSince + 1e-9 >= SETTLE_SECONDS;
                if (since() - lastTap + 1e-9 >= GROUP_TAP_GAP && settled && CanLeave(session, plan[i].cell)) break;
                // A cage the drone has left behind stays put until a walk ends, as the solver's model has it; one
                // it is still flying with may be gone when the flight ends, so without another plan that is awaited.
                if (waitForFlight && !IsDroneFlying()) waitForFlight = false;
                if (settled && !waitForFlight && IsCaged(session, plan[i].cell)) {
                    if (Replan(plan, i, solver)) {
                        ++run.replans;
                    } else if (IsDroneFlying()) {
                        waitForFlight = true;
                    } else {
                        run.problem = "tap " + std::to_string(i + 1) + " is caged and no other plan wins";
                        break;
                    }
                }
            }
            if (since() > giveUpAt) {
                run.problem = "tap " + std::to_string(i + 1) + " at [" + std::to_string(plan[i].cell.x) + ", " +
                              std::to_string(plan[i].cell.y) + "] never became possible";
                break;
            }
            engine.Tick();
        }
        if (ended() || !run.problem.empty()) break;
        // Whole milliseconds at or before this frame's time, so a replay of them taps in this very frame.
        lastTap = since();
        const double at = std::floor(lastTap * 1000.0) / 1000.0;
        run.replay.taps.push_back({at, plan[i].cell, std::nullopt, std::nullopt, {}, {}});
        const Grids::GridElement& cell = *session.Board()->GetGridElements().at(plan[i].cell).Get();
        const Vector2 point = session.ScreenPointOfCell(cell);
        TouchInput::Current().QueuePointerDown(POINTER_ID, point);
        engine.Tick();
        TouchInput::Current().QueuePointerUp(POINTER_ID, point);
        engine.Tick();
    }
    // A plan that could not be followed to its end has failed already; only a complete one is played out.
    while (run.problem.empty() && !ended() && since() < ReplayRunner::MAX_SECONDS) engine.Tick();
    run.endedAt = since();
    run.result = session.IsWon() ? "won" : session.IsFailed() ? "failed" : "unfinished";
    if (run.result != "won" && run.problem.empty())
        run.problem = "the game ended " + run.result + " after " + std::to_string(run.replay.taps.size()) + " taps";
    run.replay.expect = run.result;
    if (run.result == "unfinished") run.replay.until = run.endedAt;  // so that its replay stops where it did
    run.plan = std::move(plan);
    return run;
}

void PlanPlayer::ResetGame() {
    Engine::Current().Quit();
    Engine::Reset();
}

}  // namespace OrcaWorks::TrailKnot::App
