// Chainable set-up of a feedback before it is shown: feedback->... calls read as one line at the call site.
#pragma once

#include <array>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/RectTransform.h"
#include "ui/IFeedback.h"

namespace OrcaWorks::UI {

// Static helpers that each pass one value to the matching virtual setter and hand the same pointer
// back. Because the result keeps the caller's type T rather than IFeedback, a chain can continue
// with methods of the concrete class, such as SetEmojiType. A null feedback is skipped and
// returned as null, so helper calls may be nested around it, but the caller must check it before
// using -> on the result.
class IFeedbackExtentions {
public:
    IFeedbackExtentions() = delete;

    // At the world position of a user-interface rectangle's centre.
    template <typename T>
    static T* SetAppearPosition(T* feedback, Platform::RectTransform& rectangle) {
        std::array<Platform::Vector3, 4> corners;
        rectangle.GetWorldCorners(corners);
        // Corners 0 and 2 are taken as diagonal opposites, so their midpoint is the centre even
        // when the rectangle is rotated: (100, 200) and (300, 260) give (200, 230).
        return SetAppearPosition(feedback, (corners[0] + corners[2]) * 0.5f);
    }
    template <typename T>
    static T* SetAppearPosition(T* feedback, Platform::Vector3 worldPosition) {
        if (feedback != nullptr) feedback->SetAppearPosition(worldPosition);
        return feedback;
    }
    template <typename T>
    static T* SetDisappearAncOffset(T* feedback, Platform::Vector2 offset) {
        if (feedback != nullptr) feedback->SetDisappearAncOffset(offset);
        return feedback;
    }
    template <typename T>
    static T* SetScale(T* feedback, float scale) {
        if (feedback != nullptr) feedback->SetScale(scale);
        return feedback;
    }
    template <typename T>
    static T* SetDuration(T* feedback, float duration) {
        if (feedback != nullptr) feedback->SetDuration(duration);
        return feedback;
    }
    template <typename T>
    static T* SetRotationAngle(T* feedback, float angle) {
        if (feedback != nullptr) feedback->SetRotationAngle(angle);
        return feedback;
    }
    template <typename T>
    static T* SetRotationRepeat(T* feedback, int loopTime) {
        if (feedback != nullptr) feedback->SetRotationRepeat(loopTime);
        return feedback;
    }
    template <typename T>
    static T* SetFadeOffOnDisappear(T* feedback, bool fadeOff) {
        if (feedback != nullptr) feedback->SetHasFadeOffDisappear(fadeOff);
        return feedback;
    }
};

}  // namespace OrcaWorks::UI
