#include "generator/BoardBuilder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "board/OrcaConstants.h"
#include "board/PathFinderWithMaxTurn.h"
#include "board/RouteGrid.h"

namespace OrcaWorks::TrailKnot::Generator {

using Content::LevelFile;
using Platform::Random;
using Platform::Vector2Int;

namespace {
constexpr int NOBODY = -1;
// How much likelier a cell on an already placed character's route is picked than any other: such a character then
// waits for the one placed later, which is what makes the order matter.
constexpr int TANGLE_WEIGHT = 4;
// The bottom row is this much likelier than the top one, rows between in proportion: the routes placed first
// lead up through the top rows, which would otherwise draw every later character there and leave the bottom bare.
constexpr int DEPTH_WEIGHT = 3;
constexpr float PIPE_TAKES_SHARE = 0.35f;  // chance that a pipe takes the next character it may take
constexpr int EXTRA_BOMB_MOVES = 3;        // a bomb allows its carrier's turn plus 1 to this many moves
constexpr float PROOF_TIMER = 600.0f;      // the generator sets the real limit once a plan has been played

const Vector2Int STEPS[] = {Vector2Int::Up(), Vector2Int::Left(), Vector2Int::Right(), Vector2Int::Down()};

template <typename T>
const T& Pick(const std::vector<T>& from, Random& random) {
    return from[static_cast<std::size_t>(random.Range(0, static_cast<int>(from.size())))];
}

template <typename T>
void Shuffle(std::vector<T>& items, Random& random) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
        std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(random.Range(0, i + 1))]);
}

// The groups' colours in play order: every colour, spread evenly, no colour twice in a row where it can be helped.
std::vector<int> TargetOrder(int colours, int groups, Random& random) {
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(groups));
    for (int g = 0; g < groups; ++g) order.push_back(g % colours);
    std::vector<int> best = order;
    int bestRepeats = groups;
    for (int attempt = 0; attempt < 50 && bestRepeats > 0; ++attempt) {
        Shuffle(order, random);
        int repeats = 0;
        for (std::size_t g = 1; g < order.size(); ++g) repeats += order[g] == order[g - 1] ? 1 : 0;
        if (repeats < bestRepeats) {
            bestRepeats = repeats;
            best = order;
        }
    }
    return best;
}

struct PlannedPipe {
    Vector2Int cell;
    Vector2Int spawn;
    int members = 0;           // characters that leave from the spawn cell: the first on the board, then the queue
    std::vector<int> leavers;  // their places in the leaving order, latest first
};

class Placement {
public:
    Placement(const LevelRequest& request, Random& random)
        : random(random),
          width(request.width),
          height(request.height),
          leaver(static_cast<std::size_t>(width * height), NOBODY),
          open(static_cast<std::size_t>(width * height), true),
          reserved(open.size(), false),
          onRoute(open.size(), false) {}

    std::size_t Index(Vector2Int c) const {
        return static_cast<std::size_t>(c.x) * static_cast<std::size_t>(height) + static_cast<std::size_t>(c.y);
    }
    bool Inside(Vector2Int c) const { return c.x >= 0 && c.y >= 0 && c.x < width && c.y < height; }

    std::vector<Vector2Int> FreeCells(bool belowTop) const {
        std::vector<Vector2Int> cells;
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < (belowTop ? height - 1 : height); ++y)
                if (open[Index({x, y})] && !reserved[Index({x, y})] && leaver[Index({x, y})] == NOBODY)
                    cells.push_back({x, y});
        return cells;
    }

    void DigHoles(int holes) {
        for (int h = 0; h < holes; ++h) {
            const std::vector<Vector2Int> cells = FreeCells(true);
            if (cells.empty()) return;
            open[Index(Pick(cells, random))] = false;
        }
    }

    bool PlanPipes(int pipes, int characters) {
        for (int p = 0; p < pipes; ++p) {
            std::vector<std::pair<Vector2Int, Vector2Int>> spots;  // pipe cell, spawn cell
            for (const Vector2Int spawn : FreeCells(false))
                for (const Vector2Int step : STEPS) {
                    const Vector2Int cell = spawn - step;
                    if (Inside(cell) && cell.y < height - 1 && open[Index(cell)] && !reserved[Index(cell)])
                        spots.push_back({cell, spawn});
                }
            if (spots.empty()) return false;
            const auto [cell, spawn] = Pick(spots, random);
            reserved[Index(cell)] = reserved[Index(spawn)] = true;
            const int queue = random.Range(1, BoardBuilder::MAX_PIPE_QUEUE + 1);
            pipesPlanned.push_back({cell, spawn, std::min(queue + 1, characters / std::max(pipes, 1)), {}});
        }
        return true;
    }

    // The route grid as it stands when the character at `place` in the leaving order leaves.
    Grids::RouteGrid GridAt() const {
        Grids::RouteGrid grid(width, height);
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                grid.SetWalkable({x, y}, open[Index({x, y})] && leaver[Index({x, y})] == NOBODY);
        for (const PlannedPipe& pipe : pipesPlanned) {
            // Closed until its queue is out, which is after the last of its members has come to the spawn cell.
            if (!pipe.leavers.empty()) grid.SetWalkable(pipe.cell, false);
            if (!pipe.leavers.empty()) grid.SetWalkable(pipe.spawn, false);
        }
        return grid;
    }

    bool HasRoute(const Grids::RouteGrid& grid, Vector2Int cell) const {
        return Grids::PathFinderWithMaxTurn::FindAnyPath(grid, cell, OrcaConstants::MAX_TURN_COUNT);
    }

    // Gives the character at `place` of the leaving order a pipe's spawn cell when the pipe takes it.
    bool ToPipe(int place, const Grids::RouteGrid& grid) {
        int missing = 0;
        for (const PlannedPipe& pipe : pipesPlanned) missing += pipe.members - static_cast<int>(pipe.leavers.size());
        for (PlannedPipe& pipe : pipesPlanned) {
            const int wanted = pipe.members - static_cast<int>(pipe.leavers.size());
            if (wanted == 0) continue;
            // Never two in a row from one spawn cell: the next pops in a moment after the one before has left.
            if (!pipe.leavers.empty() && pipe.leavers.back() == place + 1) continue;
            Grids::RouteGrid closed = grid;
            closed.SetWalkable(pipe.cell, false);
            if (!HasRoute(closed, pipe.spawn)) continue;
            const bool must = place + 1 <= 2 * missing;
            if (!must && random.Value() >= PIPE_TAKES_SHARE) continue;
            pipe.leavers.push_back(place);
            return true;
        }
        return false;
    }

    bool Place(int characters) {
        for (int place = characters - 1; place >= 0; --place) {
            const Grids::RouteGrid grid = GridAt();
            if (ToPipe(place, grid)) continue;
            std::vector<Vector2Int> choices;
            for (const Vector2Int cell : FreeCells(false)) {
                if (!HasRoute(grid, cell)) continue;
                const int depth = height > 1 ? (DEPTH_WEIGHT - 1) * (height - 1 - cell.y) / (height - 1) : 0;
                const int weight = (onRoute[Index(cell)] ? TANGLE_WEIGHT : 1) * (1 + depth);
                for (int w = 0; w < weight; ++w) choices.push_back(cell);
            }
            if (choices.empty()) return false;
            const Vector2Int cell = Pick(choices, random);
            leaver[Index(cell)] = place;
            if (const auto route =
                    Grids::PathFinderWithMaxTurn::FindShortestPath(grid, cell, OrcaConstants::MAX_TURN_COUNT))
                for (const Vector2Int step : *route) onRoute[Index(step)] = true;
        }
        for (PlannedPipe& pipe : pipesPlanned) {
            if (static_cast<int>(pipe.leavers.size()) != pipe.members) return false;
            std::reverse(pipe.leavers.begin(), pipe.leavers.end());
        }
        return true;
    }

    // Every place in the leaving order at which a character leaves `cell`: one for a plain cell, the pipe's
    // members for a spawn cell.
    std::vector<int> LeaversOf(Vector2Int cell) const {
        for (const PlannedPipe& pipe : pipesPlanned)
            if (pipe.spawn == cell) return pipe.leavers;
        if (!Inside(cell) || leaver[Index(cell)] == NOBODY) return {};
        return {leaver[Index(cell)]};
    }

    // How many neighbours of `cell` are vacated before the character at `place` leaves. A pipe's spawn cell counts
    // once, however often it is vacated: so the level checker, which counts the neighbours that ever hold a
    // character, agrees that the cover comes off.
    int VacatedBefore(Vector2Int cell, int place) const {
        int count = 0;
        for (const Vector2Int step : STEPS) {
            const std::vector<int> leavers = LeaversOf(cell + step);
            count += std::any_of(leavers.begin(), leavers.end(), [&](int other) { return other < place; }) ? 1 : 0;
        }
        return count;
    }

    Random& random;
    int width;
    int height;
    std::vector<int> leaver;  // by cell: its character's place in the leaving order
    std::vector<bool> open;   // by cell: not a hole
    std::vector<bool> reserved;
    std::vector<bool> onRoute;
    std::vector<PlannedPipe> pipesPlanned;
};

LevelElements::PipeFacing FacingTowards(Vector2Int step) {
    if (step == Vector2Int::Up()) return LevelElements::PipeFacing::Up;
    if (step == Vector2Int::Down()) return LevelElements::PipeFacing::Down;
    if (step == Vector2Int::Left()) return LevelElements::PipeFacing::Left;
    return LevelElements::PipeFacing::Right;
}

// Lays `count` covers on characters that `allows` admits, none twice; false when too few are admitted.
template <typename Allows, typename Lay>
bool Cover(LevelFile& file, const Placement& placement, int count, Random& random, Allows allows, Lay lay) {
    std::vector<Vector2Int> cells;
    for (int x = 0; x < file.gridSize.x; ++x)
        for (int y = 0; y < file.gridSize.y; ++y) {
            const Vector2Int cell{x, y};
            const LevelFile::Cell& c = file.At(cell);
            const bool spawn = std::any_of(file.pipes.begin(), file.pipes.end(),
                                           [&](const LevelFile::Pipe& p) { return p.SpawnCell() == cell; });
            if (c.characterType && c.element == LevelElements::LevelElementType::None && !spawn &&
                allows(cell, placement.leaver[placement.Index(cell)]))
                cells.push_back(cell);
        }
    if (static_cast<int>(cells.size()) < count) return false;
    Shuffle(cells, random);
    for (int i = 0; i < count; ++i)
        lay(file.At(cells[static_cast<std::size_t>(i)]), cells[static_cast<std::size_t>(i)]);
    return true;
}
}  // namespace

BoardDraw BoardBuilder::Build(const LevelRequest& request, Random& random) {
    const bool base = request.kind == LevelFile::CharacterKind::Base;
    LevelFile file;
    file.gridSize = {request.width, request.height};
    file.cells.assign(static_cast<std::size_t>(request.width) * static_cast<std::size_t>(request.height), {});
    file.characterKind = request.kind;
    file.slots.waiting = request.waitingSlots;
    file.slots.targetSlots = request.groupSize;
    file.timer = PROOF_TIMER;
    if (base) file.tuning.runSpeed = request.groupSize >= 3 ? BASE_RUN_SPEED_TRIPLES : BASE_RUN_SPEED_PAIRS;
    file.targets = TargetOrder(request.colours, request.GroupCount(), random);

    // The leaving order: group by group, each group's characters one after the other.
    std::vector<int> types;
    for (const int type : file.targets)
        for (int s = 0; s < request.groupSize; ++s) types.push_back(type);
    const int characters = static_cast<int>(types.size());

    Placement placement(request, random);
    placement.DigHoles(request.obstacles.holes);
    if (!placement.PlanPipes(request.obstacles.pipes, characters)) return {{}, "a pipe found no place"};
    if (!placement.Place(characters)) return {{}, "a character found no place with a route"};

    for (int x = 0; x < request.width; ++x)
        for (int y = 0; y < request.height; ++y) {
            LevelFile::Cell& cell = file.At({x, y});
            cell.walkable = placement.open[placement.Index({x, y})];
            const int place = placement.leaver[placement.Index({x, y})];
            if (place != NOBODY) cell.characterType = types[static_cast<std::size_t>(place)];
        }
    for (const PlannedPipe& planned : placement.pipesPlanned) {
        LevelFile::Pipe pipe;
        pipe.cell = planned.cell;
        pipe.facing = FacingTowards(planned.spawn - planned.cell);
        file.At(planned.cell).walkable = false;  // as the reader has it: closed until the queue is out
        file.At(planned.spawn).characterType = types[static_cast<std::size_t>(planned.leavers.front())];
        for (std::size_t m = 1; m < planned.leavers.size(); ++m)
            pipe.queue.push_back(types[static_cast<std::size_t>(planned.leavers[m])]);
        file.pipes.push_back(pipe);
    }

    using LevelElements::LevelElementType;
    const ObstacleMix& mix = request.obstacles;
    if (!Cover(
            file, placement, mix.ice, random,
            [&](Vector2Int cell, int place) { return placement.VacatedBefore(cell, place) >= 2; },
            [](LevelFile::Cell& c, Vector2Int) { c.element = LevelElementType::Ice; }))
        return {{}, "too few characters have two neighbours that leave before them, for the ice"};
    if (!Cover(
            file, placement, mix.barrels, random,
            [&](Vector2Int cell, int place) { return placement.VacatedBefore(cell, place) >= 1; },
            [](LevelFile::Cell& c, Vector2Int) { c.element = LevelElementType::Barrel; }))
        return {{}, "too few characters have a neighbour that leaves before them, for the barrels"};
    if (!Cover(
            file, placement, mix.bombs, random, [&](Vector2Int, int place) { return place >= characters / 4; },
            [&](LevelFile::Cell& c, Vector2Int cell) {
                c.element = LevelElementType::Bomb;
                c.bombTurnCount = placement.leaver[placement.Index(cell)] + random.Range(1, EXTRA_BOMB_MOVES + 1);
            }))
        return {{}, "too few characters leave late enough to carry the bombs"};
    if (mix.drone) file.drone = LevelFile::Drone{{0.5f * static_cast<float>(request.width) + 1.5f, 0.0f, 0.0f}};
    return {std::move(file), {}};
}

}  // namespace OrcaWorks::TrailKnot::Generator
