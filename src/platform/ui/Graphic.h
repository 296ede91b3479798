// Base of the drawn user-interface elements (images, text labels): a colour and whether pointer hits stop on it.
#pragma once

#include "platform/engine/DrawnChanges.h"
#include "platform/math/Color.h"
#include "platform/objects/Component.h"

namespace OrcaWorks::Platform {

class RectTransform;

// A graphic takes pointer hits over its rectangle when it is active and enabled, a raycast target, below a canvas
// and not below a canvas group that lets hits through. Its object gets a rectangle transform when it has none.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { DrawnChanges::AssignOnScreens(color, value); }
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    RectTransform& Rectangle() const;

protected:
    explicit Graphic(bool raycastTargetByDefault) : raycastTarget(raycastTargetByDefault) {}
    bool IsDrawnOnScreens() const override { return true; }
    void OnCreated() override;

private:
    Color color = Color::White();
    bool raycastTarget;
};

}  // namespace OrcaWorks::Platform
