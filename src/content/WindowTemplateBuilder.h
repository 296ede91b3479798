// Makes a window from a checked window template: the tree of rectangles with their components, the canvas and the
// window component of the template's kind, wired to the parts the template names.
#pragma once

#include "content/WindowTemplateLayout.h"
#include "platform/objects/GameObject.h"

namespace OrcaWorks::TrailKnot::Content {

class WindowTemplateBuilder {
public:
    WindowTemplateBuilder() = delete;

    // Builds on `root`, a fresh object named after the window; every path in `layout` names a node below it.
    static void Build(Platform::GameObject& root, const WindowTemplateLayout& layout);
};

}  // namespace OrcaWorks::TrailKnot::Content
