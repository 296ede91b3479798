// Keeps a rectangle inside the screen's safe area (clear of notches and rounded corners).
#pragma once

#include "platform/objects/Component.h"

namespace OrcaWorks::Platform {

// Meant for a direct child of a root screen-space canvas, whose rectangle is the whole screen: the anchors become
// the safe area as fractions of the screen, with zero size delta and anchored position (the anchored depth is
// kept). Fits when enabled and whenever its canvas updates its layout.
class SafeAreaFitter : public Component {
public:
    void Fit();

protected:
    void OnCreated() override;
    void OnEnabled() override { Fit(); }
};

}  // namespace OrcaWorks::Platform
