// The canvases that are active and enabled, kept as they come and go so that pointer events and drawing need not
// search every scene for them.
#pragma once

#include <vector>

#include "platform/engine/EngineModule.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Platform {

class Canvas;

class CanvasIndex : public EngineModule {
public:
    // The current engine's index.
    static CanvasIndex& Current();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    // The canvases in the order a search of the scenes finds them: scene by scene, each depth first, an
    // object's own canvases before those below it.
    std::vector<Canvas*> InSceneOrder() const;

private:
    std::vector<Ref<Canvas>> canvases;
};

}  // namespace OrcaWorks::Platform
