// The pool of the feedbacks shown during a level; emptied with the other in-game pools when the level unloads.
#pragma once

#include "services/BaseInGamePoolController.h"
#include "ui/BaseFeedback.h"

namespace OrcaWorks::UI {

class FeedbackPoolController : public Systems::BaseInGamePoolController<BaseFeedback> {};

}  // namespace OrcaWorks::UI
