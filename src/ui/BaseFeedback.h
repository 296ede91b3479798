// Base of the feedbacks: a pooled window that pops up at a point, wobbles, then drifts up while fading (or spins
// back and shrinks away) and returns itself to its pool. All its tweens run under its content as identity.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/objects/Ref.h"
#include "platform/pool/IPoolable.h"
#include "platform/ui/RectTransform.h"
#include "ui/BaseWindow.h"
#include "ui/IFeedback.h"

namespace OrcaWorks::UI {

class BaseFeedback : public BaseWindow, public IFeedback, public Platform::IPoolable {
public:
    static constexpr float POP_TIME = 0.25f;
    static constexpr float WOBBLE_DELAY = 0.1f;
    static constexpr float DRIFT_EXTRA = 0.5f;

    explicit BaseFeedback(Platform::Ref<Platform::RectTransform> content) : content(std::move(content)) {}

    float Duration() const override { return duration; }
    void SetDuration(float value) override { duration = value; }
    float Scale() const override { return scale; }
    void SetScale(float value) override { scale = value; }
    float RotationAngle() const override { return rotationAngle; }
    void SetRotationAngle(float value) override { rotationAngle = value; }
    int RotationRepeat() const override { return rotationRepeat; }
    void SetRotationRepeat(int value) override { rotationRepeat = value; }
    Platform::Vector3 AppearPosition() const override { return appearPosition; }
    void SetAppearPosition(Platform::Vector3 value) override { appearPosition = value; }
    Platform::Vector2 DisappearAncOffset() const override { return disappearAncOffset; }
    void SetDisappearAncOffset(Platform::Vector2 value) override { disappearAncOffset = value; }
    bool HasFadeOffDisappear() const override { return hasFadeOffDisappear; }
    void SetHasFadeOffDisappear(bool value) override { hasFadeOffDisappear = value; }
    Platform::Vector2 disappearAncPosition() const { return appearAncPosition + disappearAncOffset; }
    Platform::RectTransform* Content() const { return content.Get(); }

    // Places the feedback at `appearPosition` (world), depth 0, and notes its anchored position.
    void PlaceAtAppearPosition();

    void OnSpawned() override;
    void OnDespawned() override;

protected:
    void Initialize() override;
    virtual void SetDefaults();
    void OnPreAppear() override;
    Platform::Routine AppearProgress() override;
    // Back to the pool at once.
    void OnAppearingComplete() override;

    void StopTweens();

private:
    Platform::Ref<Platform::RectTransform> content;
    float duration = 0.25f;
    float scale = 1.0f;
    float rotationAngle = 30.0f;
    int rotationRepeat = 5;
    Platform::Vector3 appearPosition{};
    Platform::Vector2 appearAncPosition{};
    // The content's placing in the template, where every use starts.
    Platform::Vector2 contentRestPosition{};
    Platform::Quaternion contentRestRotation = Platform::Quaternion::Identity();
    Platform::Vector2 disappearAncOffset{0.0f, 50.0f};
    bool hasFadeOffDisappear = true;
    bool isInitialized = false;
};

}  // namespace OrcaWorks::UI
