#include "solver/WalkTimes.h"

#include "board/Character.h"
#include "board/GridManager.h"
#include "content/LevelTemplateBuilder.h"
#include "platform/spline/Spline.h"
#include "slots/PathHelper.h"
#include "solver/SolverPace.h"

namespace OrcaWorks::TrailKnot::Solver {

using Platform::Vector3;

namespace {
// A walk's first frame only hands the path over and the tween moves from the next one on; a tap sees the walk's
// end from the frame after its last step, as the board reads taps before anything moves in a frame.
constexpr int WALK_FRAMES_BEYOND_TWEEN = 2;
constexpr int WALK_PATH_RESOLUTION = 10;  // as the characters sample their walks
}  // namespace

WalkTimes::WalkTimes(const Content::LevelFile& file)
    : level(file),
      snakes(file.characterKind == Content::LevelFile::CharacterKind::Snake),
      layout(Content::LevelTemplateBuilder::SlotAreaLayoutOf(file)) {}

int WalkTimes::Walk(Vector3 start, const std::vector<Vector3>& waypoints) const {
    // A base character walks a curve through its simplified path from where it stands; a snake's head is put on
    // the path's first point and walks straight lines.
    std::vector<Vector3> points{snakes ? waypoints.front() : start};
    const std::vector<Vector3> path = snakes ? waypoints : Characters::Character::SimplifyPath(waypoints);
    points.insert(points.end(), path.begin(), path.end());
    Platform::Spline spline(std::move(points), snakes ? Platform::PathType::Linear : Platform::PathType::CatmullRom);
    spline.SetResolution(WALK_PATH_RESOLUTION);
    const double seconds = spline.CalculateLength() / static_cast<double>(level.tuning.runSpeed);
    return SolverPace::Frames(seconds) + WALK_FRAMES_BEYOND_TWEEN;
}

int WalkTimes::FromBoard(const std::vector<Platform::Vector2Int>& route, bool intoGroup, int slot) const {
    std::vector<Vector3> points;
    points.reserve(route.size());
    for (const Platform::Vector2Int cell : route)
        points.push_back(Grids::GridManager::CellLocalPosition(cell, level.gridSize, level.gridScaleSize) +
                         level.pathOffset);
    std::vector<Vector3> path = Paths::PathHelper::ZigzagPath(points);
    const std::vector<Vector3> entrance = intoGroup ? Content::SlotAreaBuilder::TargetSlotPath(layout, slot)
                                                    : Content::SlotAreaBuilder::WaitingSlotPath(layout, slot);
    path.insert(path.end(), entrance.begin(), entrance.end());
    return Walk(Grids::GridManager::CellLocalPosition(route.front(), level.gridSize, level.gridScaleSize), path);
}

int WalkTimes::WaitingToGroup(int waitingSlot, int targetSlot) const {
    const Vector3 from = Content::SlotAreaBuilder::WaitingSlotPath(layout, waitingSlot).back();
    std::vector<Vector3> path{from};
    const std::vector<Vector3> entrance = Content::SlotAreaBuilder::TargetSlotPath(layout, targetSlot);
    path.insert(path.end(), entrance.begin(), entrance.end());
    return Walk(from, path);
}

}  // namespace OrcaWorks::TrailKnot::Solver
