#include "session/PlanPlayer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "board/OrcaConstants.h"
#include "elements/Cage.h"
#include "elements/DroneController.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"
#include "session/GameSession.h"
#include "session/ReplayRunner.h"
#include "slots/SlotsHandler.h"
#include "slots/TargetSlotsHandler.h"

namespace OrcaWorks::TrailKnot::Session {

using namespace Platform;

namespace {
constexpr int POINTER_ID = 0;
// Beyond the countdown the level has ended one way or the other; this much later the run stops all the same.
constexpr double PLAY_OUT_MARGIN_SECONDS = 5.0;

// What a planned tap waits for, looked up once per run: the board and the drone stay the same while the level
// lasts, so the waits read them directly and search the scene for nothing. The route question is asked again
// only when a cell has changed whether routes may pass it.
class TapWatch {
public:
    TapWatch(GameSession& session)
        : board(session.Board()), drone(Engine::Current().Scenes().FindComponent<LevelElements::DroneController>()) {}

    Grids::GridManager* Board() const { return board.Get(); }

    // The character on `cell` can be tapped and leave now.
    bool CanLeave(Vector2Int cell) {
        const Grids::GridElement* element = ElementAt(cell);
        const Characters::Character* character = element != nullptr ? element->GetCharacter() : nullptr;
        if (character == nullptr || !character->IsSelectAvailable()) return false;
        walkable.clear();
        for (const auto& [at, each] : board->GetGridElements()) walkable.push_back(each && each->IsWalkable());
        if (cell != askedFor || walkable != askedOn) {
            askedFor = cell;
            askedOn = walkable;
            routed = board->FindAnyPath(element, OrcaConstants::MAX_TURN_COUNT);
        }
        return routed;
    }

    // The drone's cage holds the character on `cell`, or is on its way to it (the drone blocks its target as it
    // sets off). A character still popping in from a pipe is blocked too, but caged only when the cage is there.
    bool IsCaged(Vector2Int cell) const {
        const Grids::GridElement* element = ElementAt(cell);
        const Characters::Character* character = element != nullptr ? element->GetCharacter() : nullptr;
        if (!drone || character == nullptr || !character->IsBlocked()) return false;
        const LevelElements::Cage* cage = drone->GetCage();
        return (cage != nullptr && cage->GetGridElement() == element) || drone->IsBusy();
    }

    // The drone is on a flight, at whose end it may take back the cage it has set down or lift the one it is
    // flying to.
    bool IsDroneFlying() const { return drone && drone->IsBusy(); }

private:
    const Grids::GridElement* ElementAt(Vector2Int cell) const {
        if (!board || !board->GetGridElements().ContainsKey(cell)) return nullptr;
        return board->GetGridElements().at(cell).Get();
    }

    Ref<Grids::GridManager> board;
    Ref<LevelElements::DroneController> drone;
    Vector2Int askedFor{-1, -1};
    std::vector<bool> walkable, askedOn;  // by cell in map order: now, and when the route was last asked for
    bool routed = false;
};

// Replaces the plan from tap `next` on by one from the model's position at `frame` that does not begin with the
// caged tap, searching at most `budget` positions; false when none wins.
bool Replan(std::vector<Solver::SolverTap>& plan, std::size_t next, int frame, const Solver::LevelSolver& solver,
            long budget, Solver::ProgressReport& report, long& searched) {
    const std::vector<Solver::SolverTap> made(plan.begin(), plan.begin() + static_cast<std::ptrdiff_t>(next));
    std::optional<Solver::SolverState> state = solver.Replay(made);
    if (state && state->now < frame) state = solver.AdvanceTo(*state, frame);
    if (!state || budget <= 0) return false;
    const Solver::SolverResult rest = solver.SolveFrom(*state, plan[next].cell, budget, report);
    searched += rest.states;
    if (rest.outcome != Solver::SolverResult::Outcome::Won) return false;
    plan.resize(next);
    plan.insert(plan.end(), rest.taps.begin(), rest.taps.end());
    return true;
}
}  // namespace

PlannedRun PlanPlayer::Play(std::vector<Solver::SolverTap> plan, const Solver::LevelSolver& solver,
                            std::shared_ptr<Systems::LevelData> level, const std::string& levelPath, std::uint64_t seed,
                            long maxStates) {
    Solver::ProgressReport quiet;
    return Play(std::move(plan), solver, std::move(level), levelPath, seed, maxStates, quiet);
}

PlannedRun PlanPlayer::Play(std::vector<Solver::SolverTap> plan, const Solver::LevelSolver& solver,
                            std::shared_ptr<Systems::LevelData> level, const std::string& levelPath, std::uint64_t seed,
                            long maxStates, Solver::ProgressReport& report) {
    Engine& engine = Engine::Current();
    PlannedRun run;
    run.replay.levelPath = levelPath;
    run.replay.seed = seed;
    const double timeLimit = level->timer;
    GameSession session(std::move(level), seed);
    if (!session.RunUntilReady()) {
        run.result = "unfinished";
        run.problem = "the level did not become ready";
        return run;
    }
    const double readyAt = engine.GetClock().unscaledTime;
    auto since = [&] { return engine.GetClock().unscaledTime - readyAt; };
    auto ended = [&] { return session.IsWon() || session.IsFailed(); };

    // Frames since ready, as the model counts them. A tap the game allows later than the model said pushes the
    // rest of the plan back by as much, so that the plan's own spacing is kept.
    int frame = 0;
    int lag = 0;
    int lastTap = Solver::SolverState::NEVER;
    const int gap = std::max(solver.Pace().MinGapFrames(), 1);
    const auto tick = [&] {
        engine.Tick();
        ++frame;
    };
    TapWatch watch(session);
    for (std::size_t i = 0; i < plan.size() && run.problem.empty(); ++i) {
        const int giveUpAt = frame + Solver::SolverPace::Frames(MAX_WAIT_SECONDS);
        bool waitForFlight = false;  // no other plan wins; the drone's flight may still lift the cage
        while (!ended()) {
            const bool due = frame >= plan[i].frame + lag && frame - lastTap >= gap;
            if (due && watch.CanLeave(plan[i].cell)) break;
            // A cage the drone has left behind stays put until a walk ends, as the solver's model has it; one
            // it is still flying with may be gone when the flight ends, so without another plan that is awaited.
            if (waitForFlight && !watch.IsDroneFlying()) waitForFlight = false;
            if (due && !waitForFlight && watch.IsCaged(plan[i].cell)) {
                // At once: walks under way (a base group's earlier members) go on ending meanwhile.
                const long budget = std::min(REPLAN_MAX_STATES, maxStates - run.replanStates);
                if (Replan(plan, i, frame - lag, solver, budget, report, run.replanStates)) {
                    ++run.replans;
                } else if (watch.IsDroneFlying()) {
                    waitForFlight = true;
                } else {
                    run.problem = "tap " + std::to_string(i + 1) + " is caged and no other plan wins";
                    break;
                }
            }
            if (frame > giveUpAt) {
                run.problem = "tap " + std::to_string(i + 1) + " at [" + std::to_string(plan[i].cell.x) + ", " +
                              std::to_string(plan[i].cell.y) + "] never became possible";
                break;
            }
            tick();
        }
        if (ended() || !run.problem.empty()) break;
        lag = frame - plan[i].frame;
        lastTap = frame;
        // Whole milliseconds at or before this frame's time, so a replay of them taps in this very frame.
        const double at = std::floor(since() * 1000.0) / 1000.0;
        run.replay.taps.push_back({at, plan[i].cell, std::nullopt, std::nullopt, {}, {}});
        const Grids::GridElement& cell = *watch.Board()->GetGridElements().at(plan[i].cell).Get();
        const Vector2 point = session.ScreenPointOfCell(cell);
        TouchInput::Current().QueuePointerDown(POINTER_ID, point);
        tick();
        TouchInput::Current().QueuePointerUp(POINTER_ID, point);
        tick();
    }
    // A plan that could not be followed to its end has failed already; only a complete one is played out, for as
    // long as the level's countdown can last, however long that is.
    const double countdownFrom = run.replay.taps.empty() ? 0.0 : run.replay.taps.front().at;
    const double playUntil = std::max(ReplayRunner::MAX_SECONDS, countdownFrom + timeLimit + PLAY_OUT_MARGIN_SECONDS);
    while (run.problem.empty() && !ended() && since() < playUntil) tick();
    run.endedAt = since();
    run.result = session.IsWon() ? "won" : session.IsFailed() ? "failed" : "unfinished";
    if (run.result != "won" && run.problem.empty())
        run.problem = "the game ended " + run.result + " after " + std::to_string(run.replay.taps.size()) + " taps";
    run.replay.expect = run.result;
    if (run.result == "unfinished")
        run.replay.until = run.endedAt;  // so that its replay stops where it did
    else if (run.endedAt >= ReplayRunner::MAX_SECONDS)
        run.replay.until = playUntil;  // so that its replay plays as long as the level lasts
    run.plan = std::move(plan);
    return run;
}

void PlanPlayer::ResetGame() {
    Engine::Current().Quit();
    Engine::Reset();
}

}  // namespace OrcaWorks::TrailKnot::Session
