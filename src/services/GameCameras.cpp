#include "services/GameCameras.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "board/GridElement.h"
#include "board/GridManager.h"
#include "elements/DroneController.h"
#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/MeshRenderer.h"
#include "services/CameraSystem.h"
#include "slots/SlotsHandler.h"
#include "slots/TargetSlotsHandler.h"

namespace OrcaWorks::Systems {

using namespace Platform;

namespace {

constexpr float CANVAS_HEIGHT = 1920.0f;  // the canvases' reference height, which the bands count in

// The world's x and z spanned by the centres of the pieces drawn.
struct Extent {
    float minX = std::numeric_limits<float>::max(), maxX = -minX, minZ = minX, maxZ = -minX;

    bool IsEmpty() const { return minX > maxX; }
    void Add(Vector3 p) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
};

// The screen's part left to the level, in pixels: below the HUD, above the hint.
struct PlayArea {
    float width, bottom, top;
};

PlayArea PlayAreaOf(Rect safe, float screenHeight) {
    const float unit = screenHeight / CANVAS_HEIGHT;
    return {safe.width, safe.y + GameCameras::HINT_BAND * unit, safe.y + safe.height - GameCameras::HUD_BAND * unit};
}

// The room around what is framed, in world units.
Vector2 RoomOf(Vector2 cell) { return {cell.x * GameCameras::FRAME_ROOM.x, cell.y * GameCameras::FRAME_ROOM.y}; }

// Pixels per world unit at which what spans `halfWidth` either side of the middle and `depth` fits the play
// area with `room` around it.
float FittingScale(float halfWidth, float depth, Vector2 room, const PlayArea& area) {
    return std::max(
        std::min(area.width / (2.0f * (halfWidth + room.x)), (area.top - area.bottom) / (depth + 2.0f * room.y)),
        1e-3f);
}

float FittingScale(const Extent& extent, float centreX, Vector2 room, const PlayArea& area) {
    return FittingScale(std::max(centreX - extent.minX, extent.maxX - centreX), extent.maxZ - extent.minZ, room, area);
}

// The queued groups behind the front one and the one after it wait off screen.
std::vector<const TrailKnot::Slots::TargetSlotsHandler*> GroupsLeftOut(const SceneManager& scenes) {
    const auto* slots = scenes.FindComponent<TrailKnot::Slots::SlotsHandler>();
    if (slots == nullptr) return {};
    const auto& groups = slots->GetTargetSlotsHandlersList();
    const auto front = std::find_if(groups.begin(), groups.end(),
                                    [&](const auto& group) { return group.Get() == slots->GetTargetSlotsHandler(); });
    std::vector<const TrailKnot::Slots::TargetSlotsHandler*> left;
    for (auto it = groups.begin(); it != groups.end(); ++it)
        if (front == groups.end() || it < front || it > front + 1) left.push_back(it->Get());
    return left;
}

}  // namespace

GameCameras::GameCameras() {
    GameObject* mainObject = GameObject::Create("Main Camera");
    mainObject->SetTag(CameraSystem::MAIN_CAMERA_TAG);
    Camera* camera = mainObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // Looking straight down with world +z (the slot side) at the top of the screen.
    mainObject->GetTransform().SetRotation(Quaternion::LookRotation(Vector3::Down(), Vector3::Forward()));
    mainObject->GetTransform().SetPosition({0.0f, CAMERA_HEIGHT, 0.0f});
    main = camera;

    GameObject* uiObject = GameObject::Create("UI Camera");
    uiObject->SetTag(CameraSystem::UI_CAMERA_TAG);
    uiObject->AddComponent<Camera>()->SetOrthographic(true);
    uiObject->GetTransform().SetPosition({0.0f, -UI_CAMERA_DEPTH, 0.0f});
}

void GameCameras::FrameBoard() {
    SceneManager& scenes = Engine::Current().Scenes();
    const std::vector<const TrailKnot::Slots::TargetSlotsHandler*> leftOut = GroupsLeftOut(scenes);
    Extent all, board;  // everything framed; the board and the slot area alone
    for (MeshRenderer* renderer : scenes.FindComponents<MeshRenderer>()) {
        const GameObject& object = renderer->GetGameObject();
        const auto* group = object.GetComponentInParent<TrailKnot::Slots::TargetSlotsHandler>();
        if (group != nullptr && std::find(leftOut.begin(), leftOut.end(), group) != leftOut.end()) continue;
        const Vector3 p = renderer->GetTransform().Position();
        all.Add(p);
        if (object.GetComponentInParent<TrailKnot::LevelElements::DroneController>() == nullptr) board.Add(p);
    }
    if (all.IsEmpty() || !main) return;
    // Centred on the board's columns, whatever stands beside it (a drone's park point), wide enough for all.
    float centreX = (all.minX + all.maxX) * 0.5f;
    Vector2 cell = Vector2::One();
    if (const auto* grid = scenes.FindComponent<TrailKnot::Grids::GridManager>()) {
        cell = grid->GetGridScaleSize();
        float boardMin = std::numeric_limits<float>::max(), boardMax = -boardMin;
        for (const auto& [at, ref] : grid->GetGridElements())
            if (const TrailKnot::Grids::GridElement* element = ref.Get()) {
                boardMin = std::min(boardMin, element->GetTransform().Position().x);
                boardMax = std::max(boardMax, element->GetTransform().Position().x);
            }
        if (boardMin <= boardMax) centreX = (boardMin + boardMax) * 0.5f;
    }
    const PlayArea area = PlayAreaOf(Screen::SafeArea(), static_cast<float>(Screen::Height()));
    const Vector2 room = RoomOf(cell);
    float scale = FittingScale(all, centreX, room, area);
    const Extent* framed = &all;
    const float screenHeight = static_cast<float>(Screen::Height());
    const float minScale = MIN_CELL_WIDTH * screenHeight / CANVAS_HEIGHT / std::max(cell.x, 1e-3f);
    if (scale < minScale && !board.IsEmpty()) {
        // What stands beside the board is framed only as far as a cell keeps a finger's width.
        scale = std::max(scale, std::min(FittingScale(board, centreX, room, area), minScale));
        framed = &board;
    }
    main->SetOrthographicSize(screenHeight * 0.5f / scale);
    // The middle of what is framed stands in the middle of the play area, which lies off the screen's middle.
    const float shift = ((area.top + area.bottom) * 0.5f - screenHeight * 0.5f) / scale;
    main->GetTransform().SetPosition({centreX, CAMERA_HEIGHT, (framed->minZ + framed->maxZ) * 0.5f - shift});
}

float GameCameras::DefaultScreenScale(float halfWidth, float depth, Vector2 cell) {
    constexpr auto WIDTH = static_cast<float>(Screen::DEFAULT_WIDTH);
    constexpr auto HEIGHT = static_cast<float>(Screen::DEFAULT_HEIGHT);
    return FittingScale(halfWidth, depth, RoomOf(cell), PlayAreaOf({0.0f, 0.0f, WIDTH, HEIGHT}, HEIGHT));
}

}  // namespace OrcaWorks::Systems
