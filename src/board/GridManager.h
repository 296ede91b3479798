// The board of a level: owns the cells, answers neighbour and route questions, keeps every character's route
// flag current and turns a tap on a character into its move off the board.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "board/GridElementSerializableDictionary.h"
#include "board/RouteGrid.h"
#include "framework/EventSubscriptions.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/objects/Template.h"

namespace OrcaWorks::Platform {
class GameObject;
class Transform;
}  // namespace OrcaWorks::Platform

namespace OrcaWorks::TrailKnot::Slots {
class SlotsHandler;
}

namespace OrcaWorks::TrailKnot::Grids {

class GridElement;
class GridElementTapEvent;
class RecalculatePathAvailableEvent;

// What a level template sets.
struct GridManagerParts {
    Platform::Ref<Slots::SlotsHandler> slotsHandler;
    Platform::Vector2Int gridSize;
    Platform::Vector2 gridScaleSize{1.0f, 1.0f};  // spacing of cell centres along world x and world z
    Platform::Template gridElementTemplate;       // cloned for each cell by CreateGrids
    Platform::Ref<Platform::GameObject> gridsParent;
    Platform::Vector3 pathOffset;  // added to every cell centre of a route
};

// Cell (x, y) is column x, row y; the top row, y = gridSize.y - 1, faces the slots and ends every route.
// Every cell inside gridSize is in `gridElements` under its own coordinate; nothing here handles a missing one.
class GridManager : public Platform::Component {
public:
    using CellList = std::vector<GridElement*>;

    explicit GridManager(GridManagerParts parts = {});

    // Where cell `gridPos` sits under the cells' parent: the board is centred on it.
    static Platform::Vector3 CellLocalPosition(Platform::Vector2Int gridPos, Platform::Vector2Int gridSize,
                                               Platform::Vector2 gridScaleSize);

    Platform::Vector2Int GetGridSize() const { return gridSize; }
    Platform::Vector2 GetGridScaleSize() const { return gridScaleSize; }
    Platform::Vector3 GetPathOffset() const { return pathOffset; }
    Slots::SlotsHandler* GetSlotsHandler() const;
    const GridElementSerializableDictionary& GetGridElements() const { return gridElements; }
    bool IsGameEnd() const { return gameEnd; }

    // Lays the board out: clears it, then clones the cell template for every cell, column by column and rows
    // ascending within a column, places each and adds it to the table in that order. For building levels.
    void CreateGrids();
    // Destroys every cell of the table and empties it.
    void ClearGrids();

    // The cells next to `node` in the order up, left, right, down, those off the board left out.
    CellList GetNeighbours(const GridElement* node) const;
    // A random cell, in table order, whose character can be selected; null when there is none.
    GridElement* GetRandomGrid() const;
    bool IsTopElement(const GridElement* gridElement) const;

    // The shortest route from `start` to the top row with at most `maxTurns` changes of direction, start cell
    // first; of equally short routes, the first one found trying up, left, right, down at every cell.
    std::optional<CellList> FindShortestPath(const GridElement* start, int maxTurns) const;
    bool FindAnyPath(const GridElement* start, int maxTurns) const;

    // Vacates a cell whose character is leaving, tells its neighbours and refreshes the route flags; nothing
    // once the level has ended.
    void SetCharterNull(GridElement* gridElement);
    // Sends the character on `gridFrom` off the board if it has a route and a waiting slot is free.
    void DrawWithGridElements(GridElement* gridFrom);

    // Mirrors a change of `cell`'s IsWalkable() in the route grid; cells of other boards are ignored.
    void OnCellWalkabilityChanged(const GridElement& cell);

    // Gives every character without the route flag the flag it has now; flags already set stay set.
    void CheckPathAvailableCharacters();
    // Each cell's world position plus the path offset, in route order.
    std::vector<Platform::Vector3> GetPathPositions(const CellList& nodes) const;
    // Characters that can be selected, whether or not they have a route.
    int GetAvailableCharacterCount() const;
    // The drones' pair count: selectable characters grouped by type in table order, each member with a route
    // paired with the member before it; true as soon as `minMatchCount` distinct pairs are counted.
    bool CheckMinMatchAvailable(int minMatchCount) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static constexpr std::array<Platform::Vector2Int, 4> neigbourPositions{
        Platform::Vector2Int{0, 1}, Platform::Vector2Int{-1, 0}, Platform::Vector2Int{1, 0},
        Platform::Vector2Int{0, -1}};

    // The board as the route searches see it, read afresh from every cell.
    RouteGrid BuildRouteGrid() const;
    // Makes every cell report its walkability changes here and reads the route grid afresh.
    void RegisterCells();
    // The route grid kept current by the cells; debug builds check it against a fresh read.
    const RouteGrid& CurrentRouteGrid() const;
    // Cells in map order that hold a character which can be selected.
    CellList SelectableCells() const;
    Platform::Transform* GridsParentTransform() const;
    bool IsOwnCell(const GridElement* cell) const;

    void OnSelectableTapEvent(const GridElementTapEvent& e);
    void OnLevelEnd();
    void OnRecalculatePathAvailableEvent(const RecalculatePathAvailableEvent& e);

    Platform::Ref<Slots::SlotsHandler> slotsHandler;
    Platform::Vector2Int gridSize;
    Platform::Vector2 gridScaleSize;
    Platform::Template gridElementTemplate;
    Platform::Ref<Platform::GameObject> gridsParent;
    Platform::Vector3 pathOffset;
    GridElementSerializableDictionary gridElements;
    RouteGrid routeGrid;  // by RegisterCells, then by OnCellWalkabilityChanged
    bool gameEnd = false;
    Systems::EventSubscriptions subscriptions;  // while enabled
};

}  // namespace OrcaWorks::TrailKnot::Grids
