/*
 * Carries a tapped character off the board: the tap handler checks the cell, DrawWithGridElements
 * finds a route, SetCharterNull vacates the cell, and the slots handler is given the world
 * positions to follow. Route questions are answered from routeGrid, a copy of the cells'
 * walkability that RegisterCells fills and OnCellWalkabilityChanged updates one cell at a time, so
 * RegisterCells has to run before the first search. Each departure ends in
 * CheckPathAvailableCharacters, because one emptied cell may open routes elsewhere. Once gameEnd
 * is set, taps and SetCharterNull have no effect, and nothing in this class clears it again.
 */
#include "board/GridManager.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <utility>

#include "audio/GameSoundNames.h"
#include "audio/SoundComponent.h"
#include "board/Character.h"
#include "board/CharacterSelectDisableEvent.h"
#include "board/GridElement.h"
#include "board/GridElementTapEvent.h"
#include "board/Match.h"
#include "board/OrcaConstants.h"
#include "board/PathFinderWithMaxTurn.h"
#include "board/RecalculatePathAvailableEvent.h"
#include "board/RouteAvailability.h"
#include "flow/LevelEndEvents.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "slots/SlotsHandler.h"
#include "util/ListExtentions.h"

namespace OrcaWorks::TrailKnot::Grids {

using Characters::Character;
using Platform::Vector2Int;
using Platform::Vector3;

GridManager::GridManager(GridManagerParts parts)
    : slotsHandler(std::move(parts.slotsHandler)),
      gridSize(parts.gridSize),
      gridScaleSize(parts.gridScaleSize),
      gridElementTemplate(std::move(parts.gridElementTemplate)),
      gridsParent(std::move(parts.gridsParent)),
      pathOffset(parts.pathOffset) {}

Vector3 GridManager::CellLocalPosition(Vector2Int gridPos, Vector2Int gridSize, Platform::Vector2 gridScaleSize) {
    const auto axis = [](int index, int count, float spacing) {
        // Half a cell is added to reach the cell's centre, and half the board's length is
        // subtracted to centre the whole. With 5 cells at spacing 1, index 0 gives 0.5 - 2.5 = -2
        // and index 4 gives 4.5 - 2.5 = 2; with 4 cells the centres run from -1.5 to 1.5.
        return (static_cast<float>(index) + 0.5f) * spacing - spacing * static_cast<float>(count) * 0.5f;
    };
    // Grid rows run along z, so the board lies flat in its parent's x-z plane.
    return {axis(gridPos.x, gridSize.x, gridScaleSize.x), 0.0f, axis(gridPos.y, gridSize.y, gridScaleSize.y)};
}

Slots::SlotsHandler* GridManager::GetSlotsHandler() const { return slotsHandler.Get(); }

Platform::Transform* GridManager::GridsParentTransform() const {
    Platform::GameObject* parent = gridsParent.Get();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void GridManager::CreateGrids() {
    // Clearing comes before the parent check, so a board without a parent ends up empty instead of
    // keeping its old cells.
    ClearGrids();
    Platform::Transform* parent = GridsParentTransform();
    if (parent == nullptr) {
        Platform::Log::Error("The board has no parent for its cells; no cell is laid out");
        return;
    }
    for (int x = 0; x < gridSize.x; ++x) {
        for (int y = 0; y < gridSize.y; ++y) {
            Platform::GameObject* cellObject = Platform::Instantiate(gridElementTemplate, parent);
            GridElement* cell = cellObject != nullptr ? cellObject->GetComponent<GridElement>() : nullptr;
            if (cell == nullptr) {
                // This clone is not in the table yet, so ClearGrids would not reach it and it has
                // to be destroyed here.
                if (cellObject != nullptr) cellObject->DestroyImmediate();
                ClearGrids();
                Platform::Log::Error("The cell template makes no GridElement; the board is left empty");
                return;
            }
            cell->Init({x, y});
            cellObject->GetTransform().SetLocalPosition(CellLocalPosition({x, y}, gridSize, gridScaleSize));
            gridElements.Add(x, y, cell);
        }
    }
    // Waits until the table is full, because building the route grid reads every coordinate.
    RegisterCells();
}

void GridManager::ClearGrids() {
    // The key is tested first because the table may be empty or partly filled, as when CreateGrids
    // gives up midway.
    for (int x = 0; x < gridSize.x; ++x)
        for (int y = 0; y < gridSize.y; ++y)
            if (gridElements.ContainsKey({x, y}))
                if (GridElement* cell = gridElements.Get(x, y)) cell->GetGameObject().DestroyImmediate();
    gridElements.Clear();
    // The old route grid described cells that are now gone, so it is reset with them.
    routeGrid = RouteGrid();
}

GridManager::CellList GridManager::GetNeighbours(const GridElement* node) const {
    CellList neighbours;
    for (const Vector2Int offset : neigbourPositions) {
        const Vector2Int at = node->GridPos() + offset;
        // Bounds are checked before the lookup, as coordinates off the board have no entry. On a
        // board of at least 2 by 2, cell (0, 0) yields (0, 1) and then (1, 0).
        if (at.x >= 0 && at.x < gridSize.x && at.y >= 0 && at.y < gridSize.y)
            neighbours.push_back(gridElements.Get(at.x, at.y));
    }
    return neighbours;
}

GridManager::CellList GridManager::SelectableCells() const {
    CellList cells;
    for (const auto& [gridPos, cell] : gridElements)
        if (cell && cell->IsSelectAvailable()) cells.push_back(cell.Get());
    return cells;
}

GridElement* GridManager::GetRandomGrid() const {
    const CellList cells = SelectableCells();
    return cells.empty() ? nullptr : Utility::ListExtentions::GetRandom(cells);
}

bool GridManager::IsTopElement(const GridElement* gridElement) const { return gridElement->gridY() + 1 == gridSize.y; }

RouteGrid GridManager::BuildRouteGrid() const {
    RouteGrid grid(gridSize.x, gridSize.y);
    for (int x = 0; x < gridSize.x; ++x)
        for (int y = 0; y < gridSize.y; ++y) grid.SetWalkable({x, y}, gridElements.Get(x, y)->IsWalkable());
    return grid;
}

void GridManager::RegisterCells() {
    for (const auto& [gridPos, cell] : gridElements)
        if (cell) cell->SetBoard(this);
    // The full read picks up changes made before the cells were given this board; later ones
    // arrive singly.
    routeGrid = BuildRouteGrid();
}

void GridManager::OnCellWalkabilityChanged(const GridElement& cell) {
    // Without the ownership test, another board's cell with the same coordinate would overwrite
    // the entry of ours.
    if (IsOwnCell(&cell)) routeGrid.SetWalkable(cell.GridPos(), cell.IsWalkable());
}

const RouteGrid& GridManager::CurrentRouteGrid() const {
    // Rebuilds the grid from all cells and compares, so a cell that changes walkability without
    // reporting it stops a debug build at the next route question. With NDEBUG defined this costs
    // nothing.
    assert(routeGrid == BuildRouteGrid());
    return routeGrid;
}

std::optional<GridManager::CellList> GridManager::FindShortestPath(const GridElement* start, int maxTurns) const {
    // The search knows only coordinates, so its steps are mapped back to cells below; a missing
    // route stays distinct from an empty list.
    const auto route = PathFinderWithMaxTurn::FindShortestPath(CurrentRouteGrid(), start->GridPos(), maxTurns);
    if (!route) return std::nullopt;
    CellList cells;
    cells.reserve(route->size());
    for (const Vector2Int step : *route) cells.push_back(gridElements.Get(step.x, step.y));
    return cells;
}

bool GridManager::FindAnyPath(const GridElement* start, int maxTurns) const {
    return PathFinderWithMaxTurn::FindAnyPath(CurrentRouteGrid(), start->GridPos(), maxTurns);
}

void GridManager::SetCharterNull(GridElement* gridElement) {
    if (gameEnd) return;
    const CellList neighbours = GetNeighbours(gridElement);
    if (Character* departing = gridElement->GetCharacter()) {
        // Cleared here because CheckPathAvailableCharacters skips characters whose flag is set and
        // sees only those still on a cell.
        departing->SetPathAvailable(false);
        // Off the board it is no longer touched; a snake's collider would otherwise stay over the cell it left.
        departing->DisableCollider();
    }
    // The cell is emptied before the neighbours are told, so their reactions and the final flag
    // pass find no character on it.
    gridElement->SetCharacter(nullptr);
    // One after the other: a pipe putting its next character down re-runs the route flags before the next
    // neighbour is told.
    for (GridElement* neighbour : neighbours) neighbour->NeigborDestroyAction(gridElement);
    CheckPathAvailableCharacters();
}

void GridManager::DrawWithGridElements(GridElement* gridFrom) {
    // Fetched before SetCharterNull drops it from the cell; the sound and the move still need it.
    Character* character = gridFrom->GetCharacter();
    if (character == nullptr) return;
    // Searched before the slots are looked at, so a character without a route shakes even when no
    // slot is free.
    const std::optional<CellList> route = FindShortestPath(gridFrom, OrcaConstants::MAX_TURN_COUNT);
    if (!route) {
        CharacterSelectDisableEvent::Create();
        character->Shake();
        Systems::SoundComponent::PlayOn(character->GetGameObject(), Systems::GameSoundNames::NO_ROUTE);
        return;
    }
    // Both slot checks come before SetCharterNull, so a refused move leaves the board as it was.
    Slots::SlotsHandler* handler = slotsHandler.Get();
    if (handler == nullptr) {
        Platform::Log::Error("The board has no slots handler; the character stays on the board");
        return;
    }
    // Without a free waiting slot the tap has no effect, even for a character that could go to a target slot.
    if (handler->GetEmptySlot() == nullptr) return;
    SetCharterNull(gridFrom);
    Systems::SoundComponent::PlayOn(character->GetGameObject(), Systems::GameSoundNames::TAP);
    handler->MovePathAsync(character, GetPathPositions(*route));
}

void GridManager::CheckPathAvailableCharacters() {
    // The two lists grow in step: index i names the same character in both, and in the answer
    // computed from them.
    std::vector<Character*> unflagged;
    std::vector<Vector2Int> starts;
    for (int x = 0; x < gridSize.x; ++x) {
        for (int y = 0; y < gridSize.y; ++y) {
            Character* character = gridElements.Get(x, y)->GetCharacter();
            // Flagged characters stay out of the search, which is how a set flag survives this
            // pass.
            if (character == nullptr || character->IsPathAvailable()) continue;
            unflagged.push_back(character);
            starts.push_back({x, y});
        }
    }
    // With nobody left to flag, the route search is skipped altogether.
    if (unflagged.empty()) return;
    // Setting flags changes no cell's walkability, so one pass answers every character.
    const std::vector<bool> available =
        RouteAvailability::Compute(CurrentRouteGrid(), starts, OrcaConstants::MAX_TURN_COUNT);
    for (std::size_t i = 0; i < unflagged.size(); ++i) unflagged[i]->SetPathAvailable(available[i]);
}

std::vector<Vector3> GridManager::GetPathPositions(const CellList& nodes) const {
    std::vector<Vector3> points;
    points.reserve(nodes.size());
    // World positions come from the cells themselves, so the placement of their parent is
    // included.
    for (const GridElement* node : nodes) points.push_back(node->GetTransform().Position() + pathOffset);
    return points;
}

int GridManager::GetAvailableCharacterCount() const { return static_cast<int>(SelectableCells().size()); }

bool GridManager::CheckMinMatchAvailable(int minMatchCount) const {
    // Groups by character type, in the order of each type's first cell; members keep table order.
    std::vector<CellList> groups;
    for (GridElement* cell : SelectableCells()) {
        const auto group = std::find_if(groups.begin(), groups.end(), [cell](const CellList& members) {
            // A group is created together with its first member, so front() has a cell to return.
            return members.front()->CharacterType() == cell->CharacterType();
        });
        if (group == groups.end())
            groups.push_back({cell});
        else
            group->push_back(cell);
    }
    const RouteGrid& grid = CurrentRouteGrid();
    std::vector<Match> matches;
    for (const CellList& members : groups) {
        // Starts at 1 because the first member has none before it. Cells a, b, c of one type give
        // the pairs (b, a) and (c, b), so n cells add at most n - 1 pairs. Only the later cell of
        // a pair is asked for a route.
        for (std::size_t i = 1; i < members.size(); ++i) {
            GridElement* later = members[i];
            GridElement* earlier = members[i - 1];
            if (!PathFinderWithMaxTurn::FindAnyPath(grid, later->GridPos(), OrcaConstants::MAX_TURN_COUNT)) continue;
            const Match match(later, earlier);
            if (std::find(matches.begin(), matches.end(), match) != matches.end()) continue;
            matches.push_back(match);
            if (static_cast<int>(matches.size()) >= minMatchCount) return true;
        }
    }
    return false;
}

void GridManager::OnEnabled() {
    subscriptions.Add(this, &GridManager::OnSelectableTapEvent);
    LevelEndEvents::Subscribe(subscriptions, this, &GridManager::OnLevelEnd);
    subscriptions.Add(this, &GridManager::OnRecalculatePathAvailableEvent);
    // A board cloned from a level template brings its cells along without CreateGrids.
    RegisterCells();
    // Has to follow RegisterCells, as the route search reads the grid filled there.
    CheckPathAvailableCharacters();
}

// Only the subscriptions are dropped; gameEnd keeps its value, so a board enabled again after the
// level's end still ignores taps.
void GridManager::OnDisabled() { subscriptions.Clear(); }

void GridManager::OnSelectableTapEvent(const GridElementTapEvent& e) {
    GridElement* tapped = e.GetGridElement();
    // IsOwnCell also turns away a null cell, so it must stand before the call on tapped.
    if (!gameEnd && IsOwnCell(tapped) && tapped->IsSelectAvailable()) DrawWithGridElements(tapped);
}

// Taps reach every board listening; another board's cell may share a coordinate with one of ours.
bool GridManager::IsOwnCell(const GridElement* cell) const {
    if (cell == nullptr) return false;
    const Vector2Int at = cell->GridPos();
    // The coordinate only finds a candidate; comparing the pointers decides whether it is the same
    // cell.
    return gridElements.ContainsKey(at) && gridElements.Get(at.x, at.y) == cell;
}

void GridManager::OnLevelEnd() { gameEnd = true; }
void GridManager::OnRecalculatePathAvailableEvent(const RecalculatePathAvailableEvent& /*e*/) {
    CheckPathAvailableCharacters();
}

}  // namespace OrcaWorks::TrailKnot::Grids
