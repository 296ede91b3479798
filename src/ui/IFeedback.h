// What every feedback (a small pop-up face or text) offers: how and where it shows.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace OrcaWorks::UI {

// Pure accessors for the settings a feedback is shown with; nothing here shows it.
// IFeedbackExtentions writes them through the setters, which must happen before the concrete
// class's Appear starts the display. Implementers supply both halves of each pair.
class IFeedback {
public:
    virtual ~IFeedback() = default;
    virtual float Duration() const = 0;
    virtual void SetDuration(float value) = 0;
    virtual float Scale() const = 0;
    virtual void SetScale(float value) = 0;
    virtual float RotationAngle() const = 0;
    virtual void SetRotationAngle(float value) = 0;
    virtual int RotationRepeat() const = 0;
    virtual void SetRotationRepeat(int value) = 0;
    // A world position, not an anchored one; on an overlay canvas that means screen pixels.
    virtual Platform::Vector3 AppearPosition() const = 0;
    virtual void SetAppearPosition(Platform::Vector3 value) = 0;
    virtual Platform::Vector2 DisappearAncOffset() const = 0;
    virtual void SetDisappearAncOffset(Platform::Vector2 value) = 0;
    virtual bool HasFadeOffDisappear() const = 0;
    virtual void SetHasFadeOffDisappear(bool value) = 0;
};

}  // namespace OrcaWorks::UI
