// Marks the canvas that belongs to touch input, so scene content can find it; it has no behaviour.
#pragma once

#include "platform/objects/Component.h"

namespace OrcaWorks::TrailKnot::Inputs {

class InputCanvas : public Platform::Component {};

}  // namespace OrcaWorks::TrailKnot::Inputs
