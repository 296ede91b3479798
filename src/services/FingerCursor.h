// A fingertip picture that stands where the pointer is and shrinks while it presses.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/objects/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "services/BaseCursor.h"

namespace OrcaWorks::Systems {

class FingerCursor : public BaseCursor {
public:
    static constexpr float PRESSED_SCALE = 0.7f;
    static constexpr float SCALE_TIME = 0.1f;

    void Initialize() override;
    void DeInitialize() override { SetActivation(false); }
    void SetPosition(Platform::Vector3 position) override;
    // Down: from the default scale to 0.7 of it; up: back to the default from wherever the shrink stopped.
    void SetState(bool isTouchDown) override;
    void SetActivation(bool activate) override;

    Platform::UIImage* Image() const { return image.Get(); }

protected:
    void OnCreated() override;

private:
    Platform::Ref<Platform::RectTransform> rectTransform;
    Platform::Ref<Platform::UIImage> image;
    Platform::Vector3 defaultScale = Platform::Vector3::One();
};

}  // namespace OrcaWorks::Systems
