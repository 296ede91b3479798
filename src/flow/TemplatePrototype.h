// A loaded template object: an inactive copy of a template of the catalogue, kept across scene loads, so that its
// components can be looked at without the copy ever running. The catalogue's template objects are its window
// templates (windows, pop-ups, tutorials, feedbacks).
#pragma once

#include <any>

#include "platform/objects/GameObject.h"

namespace OrcaWorks::Systems::TemplatePrototype {

// The inactive copy of the template that `asset` holds; none when the asset holds no template object.
Platform::GameObject* Build(const std::any& asset);

}  // namespace OrcaWorks::Systems::TemplatePrototype
