/*
 * Searches a level's positions depth first, with a stack of open positions and a set of those
 * already seen. Each position taken from the stack is expanded by every tap the solver offers and
 * by a wait. Every child is written out as a string of bytes, and only one with a new string goes
 * on the stack. The search ends at a win, at the limit or when the stack is empty.
 */
#include "session/oracle/BruteForce.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace OrcaWorks::TrailKnot::Oracle {

namespace {
// Copies raw bytes, so the elements must be plain values. The bar keeps {1, 2}, {} apart from {1},
// {2}.
template <typename T>
void Append(std::string& out, const std::vector<T>& values) {
    out.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    out.push_back('|');
}
void Append(std::string& out, int value) { out.append(reinterpret_cast<const char*>(&value), sizeof value); }

// Every field as it is, clock included.
std::string Whole(const Solver::SolverState& state) {
    // A field added to SolverState must be added here too, or positions that differ in it are
    // merged.
    std::string out;
    Append(out, state.types);
    Append(out, state.covers);
    Append(out, state.released);
    Append(out, state.poppingUntil);
    Append(out, state.opensAt);
    Append(out, state.waiting);
    Append(out, state.arrived);
    for (const Solver::SolverWalk& walk : state.walks) {
        Append(out, walk.end);
        out += {static_cast<char>(walk.type), static_cast<char>(walk.slot), static_cast<char>(walk.intoGroup),
                static_cast<char>(walk.fromBoard)};
    }
    out.push_back('|');
    Append(out, state.sendOns);
    // The braces refuse to compile if a field could lose value on its way to int.
    for (const int value : {int{state.group}, int{state.held}, int{state.full}, state.readyAt, int{state.moves},
                            state.now, state.lastTap, state.deadline, int{state.won}})
        Append(out, value);
    return out;
}
}  // namespace

std::optional<bool> BruteForce::Wins(const Solver::LevelSolver& solver, long maxStates) {
    std::unordered_set<std::string> seen;
    std::vector<Solver::SolverState> open{solver.Start()};
    seen.insert(Whole(open.back()));
    while (!open.empty()) {
        const Solver::SolverState state = std::move(open.back());
        open.pop_back();
        if (solver.IsWon(state)) return true;
        std::vector<std::optional<Solver::SolverState>> next;
        for (const Platform::Vector2Int cell : solver.Taps(state)) {
            Solver::SolverTap tap;
            next.push_back(solver.Apply(state, cell, tap));
        }
        next.push_back(solver.Wait(state));
        for (std::optional<Solver::SolverState>& child : next) {
            // Marked as seen when pushed, so no position is opened twice.
            if (!child || !seen.insert(Whole(*child)).second) continue;
            if (static_cast<long>(seen.size()) > maxStates) return std::nullopt;
            open.push_back(std::move(*child));
        }
    }
    // Every reachable position was examined.
    return false;
}

}  // namespace OrcaWorks::TrailKnot::Oracle
