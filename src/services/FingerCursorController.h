// Moves the finger cursor with the primary pointer and tells it when that pointer presses and lifts. It works
// from the touch library's finger callbacks, so it costs nothing while no pointer is held; the touch library
// knows a pointer only while it is held, so the cursor shows from each press until it has grown back after the
// lift.
#pragma once

#include <optional>

#include "platform/math/Vector2.h"
#include "platform/objects/Ref.h"
#include "services/BaseCursor.h"
#include "services/BaseCursorController.h"

namespace OrcaWorks::Platform {
class Finger;
}

namespace OrcaWorks::Systems {

class FingerCursorController : public BaseCursorController {
public:
    void Initialize() override;
    void DeInitialize() override;
    void SetActive(bool activate) override;
    // Shows or hides the cursor's object (a developer's switch).
    void Editor_OpenOrCloseFingerCursor();

    BaseCursor* Cursor() const { return cursor.Get(); }
    Platform::Vector2 Size() const { return size; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override { Initialize(); }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnFingerDown(const Platform::Finger& finger);
    void OnFingerUpdate(const Platform::Finger& finger);
    void OnFingerUp(const Platform::Finger& finger);
    void Follow(Platform::Vector2 screenPosition);

    Platform::Ref<BaseCursor> cursor;
    Platform::Vector2 size;
    std::optional<int> primaryFinger;  // the finger the cursor follows: the first one down
    int downListener = 0;
    int updateListener = 0;
    int upListener = 0;
};

}  // namespace OrcaWorks::Systems
