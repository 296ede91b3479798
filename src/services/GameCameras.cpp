#include "services/GameCameras.h"

#include <algorithm>
#include <limits>

#include "board/GridElement.h"
#include "board/GridManager.h"
#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/MeshRenderer.h"
#include "services/CameraSystem.h"
#include "slots/SlotsHandler.h"
#include "slots/TargetSlotsHandler.h"

namespace OrcaWorks::Systems {

using namespace Platform;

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
    const auto* slots = scenes.FindComponent<TrailKnot::Slots::SlotsHandler>();
    const TrailKnot::Slots::TargetSlotsHandler* front = slots != nullptr ? slots->GetTargetSlotsHandler() : nullptr;
    float minX = std::numeric_limits<float>::max(), maxX = -minX, minZ = minX, maxZ = -minX;
    for (MeshRenderer* renderer : scenes.FindComponents<MeshRenderer>()) {
        const auto* group = renderer->GetGameObject().GetComponentInParent<TrailKnot::Slots::TargetSlotsHandler>();
        if (group != nullptr && group != front) continue;
        const Vector3 p = renderer->GetTransform().Position();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    if (minX > maxX || !main) return;
    // Centred on the board's columns, whatever stands beside it (a drone's park point), wide enough for all.
    float centreX = (minX + maxX) * 0.5f;
    if (const auto* board = scenes.FindComponent<TrailKnot::Grids::GridManager>()) {
        float boardMin = std::numeric_limits<float>::max(), boardMax = -boardMin;
        for (const auto& [at, cell] : board->GetGridElements())
            if (const TrailKnot::Grids::GridElement* element = cell.Get()) {
                boardMin = std::min(boardMin, element->GetTransform().Position().x);
                boardMax = std::max(boardMax, element->GetTransform().Position().x);
            }
        if (boardMin <= boardMax) centreX = (boardMin + boardMax) * 0.5f;
    }
    const float halfWidth = std::max(centreX - minX, maxX - centreX);
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    const float halfHeight = std::max((maxZ - minZ) * 0.5f + 1.0f, (halfWidth + 1.0f) / aspect);
    main->SetOrthographicSize(halfHeight * FRAME_MARGIN);
    main->GetTransform().SetPosition({centreX, CAMERA_HEIGHT, (minZ + maxZ) * 0.5f});
}

}  // namespace OrcaWorks::Systems
