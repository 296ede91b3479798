#include "rewards/StarCollector.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "board/Character.h"
#include "board/PanExecutingEvent.h"
#include "board/PointerUpEvent.h"
#include "framework/Orca.h"
#include "platform/camera/Camera.h"
#include "platform/input/Finger.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/pool/PoolManager.h"
#include "rewards/Star.h"
#include "rewards/StarCollectEvent.h"
#include "rewards/StarPoolController.h"
#include "services/GamePlayPoolSystem.h"

namespace OrcaWorks::TrailKnot {

using namespace Platform;

namespace {
// Where a ray through the screen meets the level plane at `height`; none for a ray along the plane.
std::optional<Vector2> OnPlane(const Ray& ray, float height) {
    if (std::fabs(ray.direction.y) < 1e-6f) return std::nullopt;
    const float t = (height - ray.origin.y) / ray.direction.y;
    const Vector3 point = ray.origin + ray.direction * t;
    return Vector2{point.x, point.z};
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length2 = ab.x * ab.x + ab.y * ab.y;
    float t = length2 > 0.0f ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const Vector2 nearest{a.x + ab.x * t, a.y + ab.y * t};
    return std::hypot(p.x - nearest.x, p.y - nearest.y);
}
}  // namespace

bool StarCollector::TryCollect(Star& star) {
    // A star put back in the pool reads as uncollected again, so being out on the board is checked too.
    if (star.Collected() || !star.IsSpriteVisible() || !PoolManager::IsSpawned(&star.GetGameObject())) return false;
    star.SetCollected();
    StarCollectEvent::Create(&star);
    return true;
}

void StarCollector::OnEnabled() {
    subscriptions.Add(this, &StarCollector::OnPanExecuting);
    subscriptions.Add(this, &StarCollector::OnPointerUp);
}

void StarCollector::OnDisabled() {
    subscriptions.Clear();
    pressedCharacters.clear();
}

void StarCollector::Press(const Finger& finger, const std::optional<RaycastHit>& hit) {
    pressedCharacters.erase(finger.Index());
    if (!IsActiveAndEnabled() || mainCamera() == nullptr) return;
    if (hit) {
        if (const auto* character = hit->collider->GetGameObject().GetComponent<Characters::Character>()) {
            // The tap may send the character off at once: where it stood is what the finger has to leave.
            pressedCharacters[finger.Index()] = character->GetTransform().Position();
            return;
        }
    }
    const Vector2 point = finger.ScreenPosition();
    CollectAlong(point, point);
}

void StarCollector::OnPanExecuting(const Systems::PanExecutingEvent& e) {
    // A held finger is updated every frame; only a move sweeps.
    const Finger& finger = e.GetFinger();
    if (finger.ScreenPosition() == finger.LastScreenPosition()) return;
    if (const auto pressed = pressedCharacters.find(finger.Index()); pressed != pressedCharacters.end()) {
        Camera* camera = mainCamera();
        if (camera == nullptr) return;
        const Vector3 stood = pressed->second;
        const auto at = OnPlane(finger.GetRay(*camera), stood.y);
        if (!at || std::hypot(at->x - stood.x, at->y - stood.z) <= COLLECT_RADIUS) return;
        // Off at last: the sweep starts here, out of reach of a star beneath the character.
        pressedCharacters.erase(pressed);
        CollectAlong(finger.ScreenPosition(), finger.ScreenPosition());
        return;
    }
    CollectAlong(finger.LastScreenPosition(), finger.ScreenPosition());
}

void StarCollector::OnPointerUp(const Systems::PointerUpEvent& e) { pressedCharacters.erase(e.GetFinger().Index()); }

void StarCollector::CollectAlong(Vector2 fromScreen, Vector2 toScreen) {
    Camera* camera = mainCamera();
    StarPoolController* pool = starPool();
    if (camera == nullptr || pool == nullptr || pool->SpawnedObjects().empty()) return;
    const Ray fromRay = camera->ScreenPointToRay(fromScreen);
    const Ray toRay = camera->ScreenPointToRay(toScreen);
    // Collecting despawns, which changes the pool's list: the stars within reach are picked first.
    std::vector<Ref<Star>> reached;
    for (const Ref<Star>& entry : pool->SpawnedObjects()) {
        Star* star = entry.Get();
        if (star == nullptr) continue;
        const Vector3 at = star->SpritePosition();
        const auto from = OnPlane(fromRay, at.y);
        const auto to = OnPlane(toRay, at.y);
        if (from && to && DistanceToSegment({at.x, at.z}, *from, *to) <= COLLECT_RADIUS) reached.push_back(entry);
    }
    for (const Ref<Star>& star : reached)
        if (Star* s = star.Get()) TryCollect(*s);
}

Camera* StarCollector::mainCamera() {
    if (!_mainCamera) _mainCamera = Camera::FindByTag(Camera::MAIN_CAMERA_TAG);
    return _mainCamera.Get();
}

StarPoolController* StarCollector::starPool() {
    if (!_starPool)
        if (auto* pools = Systems::Orca::GetSystem<Systems::GamePlayPoolSystem>())
            _starPool = pools->GetPoolManager<StarPoolController>();
    return _starPool.Get();
}

}  // namespace OrcaWorks::TrailKnot
