// Fades and gates a user-interface subtree: group alpha, whether its controls react, whether it takes pointer hits.
#pragma once

#include "platform/engine/DrawnChanges.h"
#include "platform/objects/Component.h"

namespace OrcaWorks::Platform {

class CanvasGroup : public Component {
public:
    // What the groups above an object add up to.
    struct Combined {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    // Every active and enabled group on `object` and up its ancestors: alphas multiply, flags are ANDed; a group
    // that ignores parent groups ends the walk. No group: alpha 1, both flags true.
    static Combined Resolve(const GameObject& object);

    float Alpha() const { return alpha; }
    void SetAlpha(float value);  // clamped to [0, 1]
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // A group that does not block raycasts lets pointer hits pass through everything below it.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { DrawnChanges::AssignOnScreens(ignoreParentGroups, value); }

protected:
    bool IsDrawnOnScreens() const override { return true; }

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace OrcaWorks::Platform
