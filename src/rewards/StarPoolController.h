// The pool of stars the base characters drop along their walks.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/objects/Template.h"
#include "rewards/Star.h"
#include "services/BaseInGamePoolController.h"

namespace OrcaWorks::TrailKnot {

class StarPoolController : public Systems::BaseInGamePoolController<Star> {
public:
    // `starTemplate`'s root carries a Star.
    explicit StarPoolController(Platform::Template starTemplate) : starTemplate(std::move(starTemplate)) {}

    // A star from the pool at `position`, unrotated and without parent.
    Star* Get(Platform::Vector3 position);

private:
    Platform::Template starTemplate;
};

}  // namespace OrcaWorks::TrailKnot
