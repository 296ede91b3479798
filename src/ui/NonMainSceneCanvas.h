// Attaches the canvas of a scene other than the main one to the user-interface camera.
#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Canvas.h"

namespace OrcaWorks::UI {

class NonMainSceneCanvas : public Platform::Component {
public:
    // The canvas on the same object, looked up on first use.
    Platform::Canvas* canvas();

protected:
    void OnCreated() override;

private:
    Platform::Ref<Platform::Canvas> _canvas;
};

}  // namespace OrcaWorks::UI
