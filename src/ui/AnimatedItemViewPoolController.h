// The pool of the collected-item flights' icons; what still flies when a level unloads goes back with it.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/objects/Template.h"
#include "services/BaseInGamePoolController.h"
#include "ui/AnimatedItemView.h"

namespace OrcaWorks::UI {

class AnimatedItemViewPoolController : public Systems::BaseInGamePoolController<AnimatedItemView> {
public:
    explicit AnimatedItemViewPoolController(Platform::Template viewTemplate) : viewTemplate(std::move(viewTemplate)) {}
    AnimatedItemView* Get(Platform::Vector3 position) {
        return Spawn(viewTemplate, position, Platform::Quaternion::Identity());
    }

private:
    Platform::Template viewTemplate;
};

}  // namespace OrcaWorks::UI
