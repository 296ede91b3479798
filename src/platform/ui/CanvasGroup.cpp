/*
 * Combines the groups that apply to an object by walking from it towards the root.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/DrawnChanges.h"
#include "platform/math/Mathf.h"
#include "platform/objects/GameObject.h"

namespace OrcaWorks::Platform {

CanvasGroup::Combined CanvasGroup::Resolve(const GameObject& object) {
    Combined combined;
    for (const GameObject* o = &object; o != nullptr; o = o->GetParent()) {
        bool stop = false;
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            // A disabled group is skipped entirely, so it can't end the walk either.
            if (!group->IsActiveAndEnabled()) continue;
            combined.alpha *= group->alpha;
            combined.interactable = combined.interactable && group->interactable;
            combined.blocksRaycasts = combined.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        // Checked after the inner loop, so the other groups on the same object still count.
        if (stop) break;
    }
    return combined;
}

void CanvasGroup::SetAlpha(float value) { DrawnChanges::AssignOnScreens(alpha, Mathf::Clamp01(value)); }

}  // namespace OrcaWorks::Platform
