// The touch library: raw pointer events in, fingers and finger callbacks out. It knows nothing of what is
// drawn over the scene: the user interface listens to its pointer presses and answers whether a point is
// covered, so that input depends on nothing above it.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/callbacks/ListenerList.h"
#include "platform/engine/EngineModule.h"
#include "platform/input/Finger.h"
#include "platform/math/Vector2.h"

namespace OrcaWorks::Platform {

// The front end (or a replay) queues pointer events at any time; they take effect in the next input phase, in
// queue order, with that frame's unscaled time. Within the phase:
// 1. the events are applied: a down makes a finger, notes whether the cover test claims its point (a
//    user-interface control is under it) and tells the pointer-down listeners; a move sets the finger's
//    position; an up sets its final position and tells the pointer-up listeners;
// 2. finger-down listeners, for each finger that went down this frame;
// 3. finger-update listeners, for every finger held during this frame (also on its down and up frames);
// 4. finger-up listeners, for each finger that went up this frame;
// 5. tap listeners, for each of those that was held no longer than the tap threshold and ended no farther from
//    where it started than the tap distance.
// Each list runs in event order. A move or up for an id that is not down is ignored; a down for an id that is
// already down first ends the held finger as an up at its last position, so listeners always see pairs.
class TouchInput : public EngineModule {
public:
    using FingerListeners = ListenerList<const Finger&>;
    // Pointer id and screen position of a down or up, as it is applied.
    using PointerListeners = ListenerList<int, Vector2>;
    // Whether something drawn over the scene covers a screen point.
    using CoverTest = std::function<bool(Vector2)>;

    static constexpr double DEFAULT_TAP_THRESHOLD = 0.2;  // seconds held, unscaled
    static constexpr float DEFAULT_TAP_DISTANCE = 10.0f;  // pixels on a screen REFERENCE_HEIGHT tall
    static constexpr float REFERENCE_HEIGHT = 1920.0f;

    // The current engine's touch input.
    static TouchInput& Current();

    void QueuePointerDown(int pointerId, Vector2 screenPosition);
    void QueuePointerMove(int pointerId, Vector2 screenPosition);
    void QueuePointerUp(int pointerId, Vector2 screenPosition);

    PointerListeners& OnPointerDown() { return pointerDown; }
    PointerListeners& OnPointerUp() { return pointerUp; }
    // Asked at each down, before the pointer-down listeners hear it (they may hide what covered it); none:
    // nothing covers the scene.
    void SetCoverTest(CoverTest test) { coverTest = std::move(test); }

    FingerListeners& OnFingerDown() { return fingerDown; }
    FingerListeners& OnFingerUpdate() { return fingerUpdate; }
    FingerListeners& OnFingerUp() { return fingerUp; }
    FingerListeners& OnFingerTap() { return fingerTap; }

    double TapThreshold() const { return tapThreshold; }
    void SetTapThreshold(double seconds) { tapThreshold = seconds; }
    // In pixels of a screen REFERENCE_HEIGHT tall, so a tap allows the same share of any screen.
    float TapDistance() const { return tapDistance; }
    void SetTapDistance(float referencePixels) { tapDistance = referencePixels; }
    // The tap distance on the current screen.
    float TapDistanceInPixels() const;

    // The fingers held down now, in the order they went down.
    std::vector<Finger> GetFingers() const;

    void OnFramePhase(FramePhase phase) override;
    void OnShutdown() override;

private:
    enum class EventType { Down, Move, Up };
    struct PointerEvent {
        EventType type;
        int pointerId;
        Vector2 position;
    };
    using FingerPtr = std::shared_ptr<Finger>;

    void ProcessFrame();
    FingerPtr FindHeld(int pointerId) const;
    void Release(const FingerPtr& finger, Vector2 position, std::vector<FingerPtr>& released);
    bool IsTap(const Finger& finger) const;

    std::vector<PointerEvent> queue;
    std::vector<FingerPtr> held;
    PointerListeners pointerDown;
    PointerListeners pointerUp;
    CoverTest coverTest;
    FingerListeners fingerDown;
    FingerListeners fingerUpdate;
    FingerListeners fingerUp;
    FingerListeners fingerTap;
    double tapThreshold = DEFAULT_TAP_THRESHOLD;
    float tapDistance = DEFAULT_TAP_DISTANCE;
};

}  // namespace OrcaWorks::Platform
