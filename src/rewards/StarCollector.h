// What collects a star: the pointer pressing on it, or sweeping over it while held. A press that lands on a
// character is that character's tap and collects nothing until the finger has left the place where the character
// stood (farther than COLLECT_RADIUS from it), however it shakes and wherever the character walks meanwhile, so
// a star never takes a touch meant for a character, nor the star beneath it. From there, and for a sweep that
// began anywhere else on the board, every star the finger passes is collected. Only stars that can be seen
// count, each once. The press itself is cast once by the input controller, which hands its hit here before the
// character's tap (Press), so what a press takes never hangs on which component heard it first.
#pragma once

#include <map>
#include <optional>

#include "framework/EventSubscriptions.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Platform {
class Camera;
class Finger;
struct RaycastHit;
}  // namespace OrcaWorks::Platform

namespace OrcaWorks::Systems {
class PanExecutingEvent;
class PointerUpEvent;
}  // namespace OrcaWorks::Systems

namespace OrcaWorks::TrailKnot {

class Star;
class StarPoolController;

class StarCollector : public Platform::Component {
public:
    // How near (world units, across the board) the pointer must come to a star: a little over half a cell of
    // the usual spacing, so a sweep through a row of cells takes the stars on the edges between them too.
    static constexpr float COLLECT_RADIUS = 0.6f;

    // Collects `star` unless it is hidden, already collected or back in the pool; true when it was collected.
    static bool TryCollect(Star& star);

    // A finger pressed, and the nearest collider its ray hit (none for a miss or without a main camera): a
    // press on a character marks the finger as the character's, any other collects the stars under it.
    void Press(const Platform::Finger& finger, const std::optional<Platform::RaycastHit>& hit);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnPanExecuting(const Systems::PanExecutingEvent& e);
    void OnPointerUp(const Systems::PointerUpEvent& e);
    // Every star within reach of the pointer's path between the two screen points.
    void CollectAlong(Platform::Vector2 fromScreen, Platform::Vector2 toScreen);
    Platform::Camera* mainCamera();
    StarPoolController* starPool();

    Platform::Ref<Platform::Camera> _mainCamera;
    Platform::Ref<StarPoolController> _starPool;
    // Fingers (by index) whose press landed on a character and that have not left it yet: where it stood.
    std::map<int, Platform::Vector3> pressedCharacters;
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot
