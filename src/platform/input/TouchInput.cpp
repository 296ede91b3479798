/*
 * Collects pointer events in a queue and applies them once a frame, in the input phase. Applying
 * them updates the held fingers and fills lists of those pressed and released, from which the
 * finger callbacks are then made. The lists share ownership of the fingers, so one that has gone
 * up stays alive, with its final state, until the last callback of the frame.
 */
#include "platform/input/TouchInput.h"

#include <algorithm>

#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace OrcaWorks::Platform {

namespace {
// Times are sums of the fixed step, so a finger held exactly the threshold may come out a hair over it.
constexpr double TAP_TIME_TOLERANCE = 1e-6;
}  // namespace

TouchInput& TouchInput::Current() { return Engine::Current().GetModule<TouchInput>(); }

void TouchInput::QueuePointerDown(int pointerId, Vector2 screenPosition) {
    queue.push_back({EventType::Down, pointerId, screenPosition});
}

void TouchInput::QueuePointerMove(int pointerId, Vector2 screenPosition) {
    queue.push_back({EventType::Move, pointerId, screenPosition});
}

void TouchInput::QueuePointerUp(int pointerId, Vector2 screenPosition) {
    queue.push_back({EventType::Up, pointerId, screenPosition});
}

// On a screen 960 pixels tall the default 10 becomes 10 * 960 / 1920 = 5 pixels.
float TouchInput::TapDistanceInPixels() const {
    return tapDistance * static_cast<float>(Screen::Height()) / REFERENCE_HEIGHT;
}

// Copies, so the caller's fingers do not change with later events.
std::vector<Finger> TouchInput::GetFingers() const {
    std::vector<Finger> fingers;
    for (const FingerPtr& finger : held) fingers.push_back(*finger);
    return fingers;
}

void TouchInput::OnFramePhase(FramePhase phase) {
    if (phase == FramePhase::Input) ProcessFrame();
}

void TouchInput::OnShutdown() {
    queue.clear();
    held.clear();
    pointerDown.Clear();
    pointerUp.Clear();
    coverTest = nullptr;
    fingerDown.Clear();
    fingerUpdate.Clear();
    fingerUp.Clear();
    fingerTap.Clear();
}

void TouchInput::ProcessFrame() {
    // Taking the whole queue first means an event queued by a listener during this phase waits for
    // the next frame and cannot disturb the loop below.
    const std::vector<PointerEvent> events = std::exchange(queue, {});
    // Done once, before any event, so the delta covers the whole frame: moves from 100 to 130 and
    // then to 150 give 50.
    for (const FingerPtr& finger : held) finger->lastScreenPosition = finger->screenPosition;
    // A copy, because Release takes fingers out of held and those still need their update callback
    // this frame.
    std::vector<FingerPtr> thisFrame = held;
    std::vector<FingerPtr> pressed;
    std::vector<FingerPtr> released;

    for (const PointerEvent& e : events) {
        // Looked up afresh for each event, so an up finds a finger whose down came earlier in the
        // same batch.
        const FingerPtr finger = FindHeld(e.pointerId);
        switch (e.type) {
            case EventType::Down: {
                if (finger) {
                    Log::Warning(Log::Format("Pointer {0} went down again without going up", e.pointerId));
                    Release(finger, finger->screenPosition, released);
                }
                const bool covered = coverTest && coverTest(e.position);
                auto fresh = std::make_shared<Finger>(e.pointerId, e.position, Time::UnscaledTime(), covered);
                held.push_back(fresh);
                thisFrame.push_back(fresh);
                pressed.push_back(fresh);
                pointerDown.Invoke(e.pointerId, e.position);
                break;
            }
            case EventType::Move:
                if (finger) finger->screenPosition = e.position;
                break;
            case EventType::Up:
                if (finger) Release(finger, e.position, released);
                break;
        }
    }

    // All events have been applied by now: a finger that went down and up within one frame already
    // reports IsUp in its down callback.
    for (const FingerPtr& finger : pressed) fingerDown.Invoke(*finger);
    for (const FingerPtr& finger : thisFrame) fingerUpdate.Invoke(*finger);
    for (const FingerPtr& finger : released) fingerUp.Invoke(*finger);
    // A second loop, so every up callback of the frame comes before the first tap.
    for (const FingerPtr& finger : released)
        if (IsTap(*finger)) fingerTap.Invoke(*finger);
}

TouchInput::FingerPtr TouchInput::FindHeld(int pointerId) const {
    const auto it = std::find_if(held.begin(), held.end(), [&](const FingerPtr& f) { return f->index == pointerId; });
    return it != held.end() ? *it : nullptr;
}

// The finger's state is final before the pointer-up listeners run. The finger argument must not
// refer to an element of held, since the erase would change it before it is added to released;
// ProcessFrame passes its own copy.
void TouchInput::Release(const FingerPtr& finger, Vector2 position, std::vector<FingerPtr>& released) {
    finger->screenPosition = position;
    finger->up = true;
    finger->upTime = Time::UnscaledTime();
    std::erase(held, finger);
    released.push_back(finger);
    pointerUp.Invoke(finger->index, position);
}

// Meant for released fingers, whose age no longer grows. Both limits are inclusive: with the
// default threshold, 12 steps of 1/60 s pass and 13 (about 0.217 s) do not.
bool TouchInput::IsTap(const Finger& finger) const {
    return finger.Age() <= tapThreshold + TAP_TIME_TOLERANCE &&
           Vector2::Distance(finger.StartScreenPosition(), finger.ScreenPosition()) <= TapDistanceInPixels();
}

}  // namespace OrcaWorks::Platform
