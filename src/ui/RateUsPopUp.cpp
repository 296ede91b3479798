/*
 * Records the player's choice and closes; each write first checks that no answer exists yet, so
 * the first one stands.
 */
#include "ui/RateUsPopUp.h"

#include "platform/objects/Transform.h"

namespace OrcaWorks::UI {

using namespace Platform;

namespace {
constexpr float OPEN_TIME = 0.3f;
}

void RateUsPopUp::_Rate() {
    if (!answer) answer = true;
    Disappear(std::nullopt, std::nullopt, false);
}

void RateUsPopUp::_NotNow() { Disappear(std::nullopt, std::nullopt, false); }

void RateUsPopUp::OnPreAppear() {
    if (RectTransform* contents = contentsRect()) contents->GetTransform().SetLocalScale(Vector3::Zero());
}

Routine RateUsPopUp::AppearProgress() { return GrowContents(OPEN_TIME); }

void RateUsPopUp::OnPreDisappear() {
    // A rate tap has already stored true, so only a close without an answer turns into false.
    if (!answer) answer = false;
}

}  // namespace OrcaWorks::UI
