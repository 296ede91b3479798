#include "solver/LevelSolver.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "board/GridElement.h"
#include "board/OrcaConstants.h"
#include "board/PathFinderDistances.h"
#include "board/PathFinderWithMaxTurn.h"
#include "board/RouteGrid.h"
#include "content/PipeTemplateBuilder.h"
#include "slots/SlotsHandler.h"
#include "solver/PositionTable.h"

namespace OrcaWorks::TrailKnot::Solver {

using Content::LevelFile;
using LevelElements::LevelElementType;
using Platform::Vector2Int;

namespace {
// The order the board hands a vacated cell's neighbours their turn: up, left, right, down.
constexpr Vector2Int NEIGHBOURS[] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};

// The game's own delays, in frames, from the frame a tap sees their cause to the frame it sees their end (a tap
// is read before anything moves in a frame, so what a tap starts ends for taps one frame later): a completed
// group's successor slides in; a pipe's new character pops in after the pumping; an emptied pipe's cell opens
// when its pumping ends.
const int GROUP_READY_FRAMES =
    SolverPace::Frames(Slots::SlotsHandler::SLIDE_DELAY_STEP + Slots::SlotsHandler::SLIDE_DURATION);
const int POP_IN_FRAMES =
    SolverPace::Frames(Content::PipeTemplateBuilder::SCALE_DURATION + Grids::GridElement::CREATE_SCALE_DURATION) + 1;
const int PIPE_OPEN_FRAMES = SolverPace::Frames(Content::PipeTemplateBuilder::SCALE_DURATION) + 1;

// Walks measured once are looked up again, up to this many; then the record starts afresh.
constexpr std::size_t MAX_WALKS_KEPT = 1 << 16;
}  // namespace

// What a search keeps from one position to the next so as not to build it again.
struct LevelSolver::Scratch {
    Grids::PathFinderDistances distances;
    std::unordered_map<std::string, int> walkFrames;  // by destination and route
    std::string walkKey;
    PositionKeys::Key key;
};

namespace {
template <typename Move>
struct Frame {
    SolverState state;
    std::vector<Move> moves;        // still to try from `state`, last first
    bool waited = false;            // the wait for the next event has been tried
    bool couldTap = false;          // some tap was offered from `state`
    std::optional<SolverTap> made;  // the tap that led here; none after a wait
};
}  // namespace

LevelSolver::LevelSolver(const LevelFile& file, SolverPace solverPace)
    : level(file),
      pace(solverPace),
      gapFrames(std::max(solverPace.MinGapFrames(), 1)),
      walkTimes(file),
      keys(file),
      snakes(file.characterKind == LevelFile::CharacterKind::Snake),
      bombCounts(file.cells.size(), 0) {
    for (std::size_t i = 0; i < file.cells.size(); ++i) {
        if (file.cells[i].element != LevelElementType::Bomb) continue;
        bombCounts[i] = file.cells[i].bombTurnCount;
        hasBombs = true;
    }
}

SolverState LevelSolver::Start() const {
    SolverState state;
    state.types.assign(level.cells.size(), SolverState::EMPTY);
    state.covers.assign(level.cells.size(), SolverState::NONE);
    for (std::size_t i = 0; i < level.cells.size(); ++i) {
        const LevelFile::Cell& cell = level.cells[i];
        if (!cell.characterType) continue;
        state.types[i] = static_cast<std::int8_t>(*cell.characterType);
        switch (cell.element) {
            case LevelElementType::Ice: state.covers[i] = SolverState::ICE; break;
            case LevelElementType::Barrel: state.covers[i] = SolverState::BARREL; break;
            case LevelElementType::Bomb: state.covers[i] = SolverState::BOMB; break;
            default: break;
        }
    }
    state.released.assign(level.pipes.size(), 0);
    state.poppingUntil.assign(level.pipes.size(), SolverState::NEVER);
    state.opensAt.assign(level.pipes.size(), SolverState::NO_DEADLINE);
    state.waiting.assign(static_cast<std::size_t>(level.slots.waiting), SolverState::EMPTY);
    state.arrived.assign(static_cast<std::size_t>(level.slots.waiting), 0);
    return state;
}

Grids::RouteGrid LevelSolver::RouteGridOf(const SolverState& state) const {
    Grids::RouteGrid grid(level.gridSize.x, level.gridSize.y);
    for (int x = 0; x < level.gridSize.x; ++x)
        for (int y = 0; y < level.gridSize.y; ++y) {
            const std::size_t i = IndexOf({x, y});
            grid.SetWalkable({x, y}, level.cells[i].walkable && state.types[i] == SolverState::EMPTY);
        }
    // A pipe's cell opens once its queue is out and its last pumping is over.
    for (std::size_t p = 0; p < level.pipes.size(); ++p)
        if (state.opensAt[p] <= state.now && state.types[IndexOf(level.pipes[p].cell)] < 0)
            grid.SetWalkable(level.pipes[p].cell, true);
    return grid;
}

bool LevelSolver::IsPoppingIn(const SolverState& state, Vector2Int cell) const {
    for (std::size_t p = 0; p < level.pipes.size(); ++p)
        if (level.pipes[p].SpawnCell() == cell && state.poppingUntil[p] > state.now) return true;
    return false;
}

int LevelSolver::FirstFreeWaitingSlot(const SolverState& state) const {
    const auto free = std::find(state.waiting.begin(), state.waiting.end(), SolverState::EMPTY);
    return free == state.waiting.end() ? -1 : static_cast<int>(free - state.waiting.begin());
}

namespace {
int FirstFreeTargetSlot(const SolverState& state, int targetSlots) {
    for (int slot = 0; slot < targetSlots; ++slot)
        if ((state.held & (1u << slot)) == 0) return slot;
    return -1;
}
bool TakesCharacters(const SolverState& state) { return state.readyAt <= state.now && !state.full; }
}  // namespace

std::vector<LevelSolver::Move> LevelSolver::MovesOf(const SolverState& state, Scratch& scratch) const {
    std::vector<Move> into, waiting;
    if (state.won || state.now - state.lastTap < gapFrames || state.now >= state.deadline) return into;
    if (FirstFreeWaitingSlot(state) < 0) return into;
    const int groupType = level.targets[static_cast<std::size_t>(state.group)];
    const bool groupTakes = TakesCharacters(state);
    // A start is never walkable itself, so one table of the board serves every character on it.
    bool measured = false;
    for (int x = 0; x < level.gridSize.x; ++x)
        for (int y = 0; y < level.gridSize.y; ++y) {
            const std::size_t i = IndexOf({x, y});
            const std::int8_t type = state.types[i];
            if (type < 0) continue;
            if (state.covers[i] != SolverState::NONE && state.covers[i] != SolverState::BOMB) continue;
            const bool intoGroup = groupTakes && type == groupType;
            if ((!intoGroup && !snakes) || IsPoppingIn(state, {x, y})) continue;
            if (!measured) scratch.distances.Compute(RouteGridOf(state), OrcaConstants::MAX_TURN_COUNT);
            measured = true;
            std::optional<std::vector<Vector2Int>> route = scratch.distances.ShortestRoute({x, y});
            if (route) (intoGroup ? into : waiting).push_back({{x, y}, std::move(*route)});
        }
    // Straight into the group first: a waiting slot is spent only when nothing better is left.
    into.insert(into.end(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
    return into;
}

std::vector<Vector2Int> LevelSolver::Taps(const SolverState& state) const {
    Scratch scratch;
    std::vector<Vector2Int> cells;
    for (const Move& move : MovesOf(state, scratch)) cells.push_back(move.cell);
    return cells;
}

void LevelSolver::Vacate(SolverState& state, Vector2Int cell) const {
    const std::size_t vacated = IndexOf(cell);
    state.types[vacated] = SolverState::EMPTY;
    state.covers[vacated] = SolverState::NONE;
    for (const Vector2Int step : NEIGHBOURS) {
        const Vector2Int next = cell + step;
        if (!level.Contains(next)) continue;
        std::uint8_t& cover = state.covers[IndexOf(next)];
        if (state.types[IndexOf(next)] >= 0) {
            if (cover == SolverState::ICE)
                cover = SolverState::CRACKED_ICE;
            else if (cover == SolverState::CRACKED_ICE || cover == SolverState::BARREL)
                cover = SolverState::NONE;
        }
        // A pipe on the neighbour aimed at the vacated cell fills it; a second one aimed there waits its turn.
        for (std::size_t p = 0; p < level.pipes.size(); ++p) {
            const LevelFile::Pipe& pipe = level.pipes[p];
            if (pipe.cell != next || pipe.SpawnCell() != cell || state.released[p] == pipe.queue.size()) continue;
            if (state.types[vacated] >= 0) continue;
            state.types[vacated] = static_cast<std::int8_t>(pipe.queue[state.released[p]++]);
            state.poppingUntil[p] = state.now + POP_IN_FRAMES;
            // A release while an earlier pumping still runs takes over its end.
            if (state.released[p] == pipe.queue.size()) state.opensAt[p] = state.now + PIPE_OPEN_FRAMES;
        }
    }
}

bool LevelSolver::BombGoesOff(const SolverState& state) const {
    // A bomb counts every walk that begins while its carrier stands on the board and goes off when a walk ends
    // with its count spent; its carrier's own walk defuses it, for a base character and a snake alike.
    for (std::size_t i = 0; i < state.covers.size(); ++i)
        if (bombCounts[i] != 0 && state.covers[i] == SolverState::BOMB && state.moves >= bombCounts[i]) return true;
    return false;
}

void LevelSolver::BeginWalk(SolverState& state, SolverWalk walk) const {
    if (hasBombs) ++state.moves;
    state.walks.push_back(walk);
}

bool LevelSolver::FailCheckLoses(const SolverState& state) const {
    // The slot handler's check after a walk from the board: nothing is decided while one is still under way or
    // while a waiting slot is free, nor while a waiting character will walk on into the group it waits for.
    for (const SolverWalk& walk : state.walks)
        if (walk.fromBoard) return false;
    if (FirstFreeWaitingSlot(state) >= 0) return false;
    std::size_t awaited = static_cast<std::size_t>(state.group);
    if (state.full) {
        if (++awaited >= level.targets.size()) return false;  // the last group is completing
    }
    const int type = level.targets[awaited];
    for (std::size_t s = 0; s < state.waiting.size(); ++s)
        if (state.waiting[s] == type && state.arrived[s] != 0) return false;
    return true;
}

bool LevelSolver::EndWalk(SolverState& state, const SolverWalk& walk) const {
    if (BombGoesOff(state)) return false;
    if (walk.intoGroup) {
        // A base character bursts in its target slot and so frees it; a snake stays.
        if (!snakes) state.held = static_cast<std::uint16_t>(state.held & ~(1u << walk.slot));
    } else {
        state.arrived[static_cast<std::size_t>(walk.slot)] = 1;
    }
    if (!walk.fromBoard) return true;
    if (FailCheckLoses(state)) return false;
    // A character that has arrived in a waiting slot makes the group in front look for its kind once it is
    // ready, after the taps of that frame: a tap then may take the group's slot first.
    // Only one of the group's type is sent on by it: the group's successor sends on its own kind once ready.
    const int sendAt = std::max(state.now, state.readyAt) + 1;
    if (!walk.intoGroup && !state.full && walk.type == level.targets[static_cast<std::size_t>(state.group)] &&
        std::find(state.sendOns.begin(), state.sendOns.end(), sendAt) == state.sendOns.end())
        state.sendOns.push_back(sendAt);
    return true;
}

void LevelSolver::SendWaitingOn(SolverState& state, int frame) const {
    // Scheduled for the frame after the one they begin in, so that the taps of that frame come first.
    const int begin = frame - 1;
    if (state.full || state.readyAt > begin) return;
    const int type = level.targets[static_cast<std::size_t>(state.group)];
    for (std::size_t s = 0; s < state.waiting.size() && !state.full; ++s) {
        if (state.waiting[s] != type || state.arrived[s] == 0) continue;
        const int slot = FirstFreeTargetSlot(state, level.slots.targetSlots);
        if (slot < 0) break;
        state.held = static_cast<std::uint16_t>(state.held | (1u << slot));
        if (slot == level.slots.targetSlots - 1) state.full = true;
        state.waiting[s] = SolverState::EMPTY;
        state.arrived[s] = 0;
        BeginWalk(state, {begin + walkTimes.WaitingToGroup(static_cast<int>(s), slot), static_cast<std::int8_t>(type),
                          static_cast<std::int8_t>(slot), true, false});
    }
}

bool LevelSolver::RunFrame(SolverState& state, int frame) const {
    state.now = frame;
    // Walks end in the order they began.
    for (std::size_t w = 0; w < state.walks.size();) {
        if (state.walks[w].end != frame) {
            ++w;
            continue;
        }
        const SolverWalk walk = state.walks[w];
        state.walks.erase(state.walks.begin() + static_cast<std::ptrdiff_t>(w));
        if (!EndWalk(state, walk)) return false;
    }
    // A full group completes once every walk into it has ended; the next one is ready after its slide.
    const bool walkingIn =
        std::any_of(state.walks.begin(), state.walks.end(), [](const SolverWalk& walk) { return walk.intoGroup; });
    if (state.full && !walkingIn) {
        ++state.group;
        state.held = 0;
        state.full = false;
        if (state.group >= static_cast<int>(level.targets.size())) {
            state.won = frame < state.deadline;
            return state.won;
        }
        state.readyAt = frame + GROUP_READY_FRAMES;
        state.sendOns.push_back(state.readyAt + 1);
    }
    const auto due = std::remove(state.sendOns.begin(), state.sendOns.end(), frame);
    const bool sendOn = due != state.sendOns.end();
    state.sendOns.erase(due, state.sendOns.end());
    if (sendOn) SendWaitingOn(state, frame);
    return frame < state.deadline;
}

int LevelSolver::NextEvent(const SolverState& state) const {
    int next = SolverState::NO_DEADLINE;
    const auto consider = [&](int frame) {
        if (frame > state.now) next = std::min(next, frame);
    };
    for (const SolverWalk& walk : state.walks) consider(walk.end);
    for (const int frame : state.sendOns) consider(frame);
    consider(state.readyAt);
    for (std::size_t p = 0; p < level.pipes.size(); ++p) {
        consider(state.poppingUntil[p]);
        consider(state.opensAt[p]);
    }
    consider(state.lastTap + gapFrames);
    return next;
}

std::optional<SolverState> LevelSolver::AdvanceTo(const SolverState& from, int frame) const {
    SolverState state = from;
    while (true) {
        int next = SolverState::NO_DEADLINE;
        for (const SolverWalk& walk : state.walks) next = std::min(next, walk.end);
        for (const int at : state.sendOns) next = std::min(next, at);
        if (next > frame) break;
        if (!RunFrame(state, next)) return std::nullopt;
        if (state.won) return state;
    }
    state.now = frame;
    if (frame >= state.deadline) return std::nullopt;
    return state;
}

std::optional<SolverState> LevelSolver::Wait(const SolverState& state) const {
    const int next = NextEvent(state);
    if (next >= state.deadline || next == SolverState::NO_DEADLINE) return std::nullopt;
    return AdvanceTo(state, next);
}

std::optional<SolverState> LevelSolver::Apply(const SolverState& state, Vector2Int cell, SolverTap& tap) const {
    std::optional<std::vector<Vector2Int>> route =
        Grids::PathFinderWithMaxTurn::FindShortestPath(RouteGridOf(state), cell, OrcaConstants::MAX_TURN_COUNT);
    tap = {cell, state.now, false, false};
    if (!route) return std::nullopt;
    Scratch scratch;
    return ApplyMove(state, {cell, std::move(*route)}, tap, scratch);
}

std::optional<SolverState> LevelSolver::ApplyMove(const SolverState& from, const Move& move, SolverTap& tap,
                                                  Scratch& scratch) const {
    SolverState state = from;
    const Vector2Int cell = move.cell;
    const int type = state.types[IndexOf(cell)];  // NOLINT(bugprone-signed-char-misuse): a number, EMPTY is -1
    tap = {cell, state.now, false, false};
    Vacate(state, cell);
    state.lastTap = state.now;
    if (state.deadline == SolverState::NO_DEADLINE)
        state.deadline = state.now + SolverPace::Frames(static_cast<double>(level.timer));
    const int groupType = level.targets[static_cast<std::size_t>(state.group)];
    const int targetSlot = FirstFreeTargetSlot(state, level.slots.targetSlots);
    SolverWalk walk{0, static_cast<std::int8_t>(type), 0, false, true};
    if (type == groupType && TakesCharacters(state) && targetSlot >= 0) {
        tap.intoGroup = true;
        walk.intoGroup = true;
        walk.slot = static_cast<std::int8_t>(targetSlot);
        state.held = static_cast<std::uint16_t>(state.held | (1u << targetSlot));
        state.full = targetSlot == level.slots.targetSlots - 1;
        tap.completesGroup = state.full;
    } else {
        if (!snakes) return std::nullopt;  // bursts in a waiting slot: its group can never fill
        const int slot = FirstFreeWaitingSlot(state);
        if (slot < 0) return std::nullopt;
        walk.slot = static_cast<std::int8_t>(slot);
        state.waiting[static_cast<std::size_t>(slot)] = static_cast<std::int8_t>(type);
        state.arrived[static_cast<std::size_t>(slot)] = 0;
    }
    // The same walk comes up again and again in a search; measuring its path is the dear part.
    std::string& walkKey = scratch.walkKey;
    walkKey.assign({static_cast<char>(walk.intoGroup), static_cast<char>(walk.slot)});
    for (const Vector2Int step : move.route) {
        const std::size_t i = IndexOf(step);
        walkKey.push_back(static_cast<char>(i & 0xff));
        walkKey.push_back(static_cast<char>(i >> 8));
    }
    if (scratch.walkFrames.size() >= MAX_WALKS_KEPT) scratch.walkFrames.clear();
    const auto [known, added] = scratch.walkFrames.try_emplace(walkKey, 0);
    if (added) known->second = walkTimes.FromBoard(move.route, walk.intoGroup, walk.slot);
    walk.end = state.now + known->second;
    BeginWalk(state, walk);
    return state;
}

std::optional<SolverState> LevelSolver::Replay(const std::vector<SolverTap>& taps) const {
    std::optional<SolverState> state = Start();
    for (const SolverTap& tap : taps) {
        if (tap.frame < state->now) return std::nullopt;
        state = AdvanceTo(*state, tap.frame);
        if (!state || state->won) return state;
        const std::vector<Vector2Int> possible = Taps(*state);
        if (std::find(possible.begin(), possible.end(), tap.cell) == possible.end()) return std::nullopt;
        SolverTap made;
        state = Apply(*state, tap.cell, made);
        if (!state) return state;
    }
    return state;
}

SolverResult LevelSolver::Solve(long maxStates, const Progress& progress) const {
    return SolveFrom(Start(), std::nullopt, maxStates, progress);
}

SolverResult LevelSolver::SolveFrom(const SolverState& start, std::optional<Vector2Int> notNext, long maxStates,
                                    const Progress& progress) const {
    ProgressReport report(progress);
    return SolveFrom(start, notNext, maxStates, report);
}

SolverResult LevelSolver::SolveFrom(const SolverState& start, std::optional<Vector2Int> notNext, long maxStates,
                                    ProgressReport& report) const {
    // Quick searches go first, each looking at each arrangement of the board and the slots once, whenever it is
    // reached: one that lets every walk end and the group in front be ready before the next tap, one that waits
    // only when nothing can be tapped, then one that may wait anywhere. They win most levels. Only without a win are
    // positions told apart by their timings too, which alone can prove that none wins.
    SolverResult result;
    Scratch scratch;
    for (const SearchMode mode : {SearchMode::Settled, SearchMode::Eager, SearchMode::Coarse, SearchMode::Exact}) {
        // A quick search that has not won soon hands on to the next.
        const long left = std::max(maxStates - result.states, 1L);
        const long budget = mode == SearchMode::Exact ? left : std::min(left, QUICK_SEARCH_STATES);
        const SolverResult found = Search(start, notNext, mode, budget, report, scratch);
        result.outcome = found.outcome;
        result.taps = found.taps;
        result.states += found.states;
        result.deadEnds += found.deadEnds;
        result.longest = std::max(result.longest, found.longest);
        report.AddSearched(found.states);
        if (found.outcome == SolverResult::Outcome::Won || result.states >= maxStates) break;
        if (found.outcome == SolverResult::Outcome::GaveUp) --result.states;  // the one over its budget
    }
    if (result.outcome != SolverResult::Outcome::Won && result.states >= maxStates)
        result.outcome = SolverResult::Outcome::GaveUp;
    return result;
}

SolverResult LevelSolver::Search(const SolverState& start, std::optional<Vector2Int> notNext, SearchMode mode,
                                 long maxStates, ProgressReport& report, Scratch& scratch) const {
    SolverResult result;
    // For each position the most time left on the countdown it was reached with: reaching it again with no more
    // time left can win nothing new.
    PositionTable seen;
    std::vector<Frame<Move>> stack;
    std::size_t tapsDeep = 0;
    const auto push = [&](SolverState state, std::optional<SolverTap> made) {
        const bool still = state.walks.empty() && state.sendOns.empty() && state.readyAt <= state.now;
        std::vector<Move> moves = mode != SearchMode::Settled || still ? MovesOf(state, scratch) : std::vector<Move>{};
        std::reverse(moves.begin(), moves.end());
        if (made) ++tapsDeep;
        const bool couldTap = !moves.empty();
        stack.push_back({std::move(state), std::move(moves), false, couldTap, made});
        result.longest = std::max(result.longest, tapsDeep);
    };
    const auto firstVisit = [&](const SolverState& state) {
        const int left = state.deadline - state.now;
        const bool exact = mode == SearchMode::Exact;
        keys.Write(state, gapFrames, exact, scratch.key);
        const PositionTable::Entry entry = seen.Insert(scratch.key, left);
        if (entry.added) return true;
        if (!exact || entry.value >= left) return false;
        entry.value = left;
        return true;
    };
    push(start, std::nullopt);
    if (notNext) std::erase_if(stack.back().moves, [&](const Move& move) { return move.cell == *notNext; });
    firstVisit(stack.back().state);
    result.states = 1;
    while (!stack.empty()) {
        Frame<Move>& top = stack.back();
        if (top.state.won) {
            result.outcome = SolverResult::Outcome::Won;
            for (std::size_t i = 1; i < stack.size(); ++i)
                if (stack[i].made) result.taps.push_back(*stack[i].made);
            return result;
        }
        std::optional<SolverState> next;
        std::optional<SolverTap> made;
        if (!top.moves.empty()) {
            const Move move = std::move(top.moves.back());
            top.moves.pop_back();
            SolverTap tap;
            next = ApplyMove(top.state, move, tap, scratch);
            made = tap;
        } else if (!top.waited) {
            top.waited = true;
            if (mode != SearchMode::Coarse && mode != SearchMode::Exact && top.couldTap) continue;
            next = Wait(top.state);
        } else {
            if (stack.back().made) --tapsDeep;
            stack.pop_back();
            continue;
        }
        if (!next) {
            ++result.deadEnds;
            continue;
        }
        if (!firstVisit(*next)) continue;
        if (++result.states > maxStates) {
            result.outcome = SolverResult::Outcome::GaveUp;
            return result;
        }
        report.Tick(result.states, tapsDeep);
        push(std::move(*next), made);
    }
    result.outcome = SolverResult::Outcome::NoSolution;
    return result;
}

}  // namespace OrcaWorks::TrailKnot::Solver
