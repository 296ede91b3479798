/*
 * Checks how CanvasGroup::Resolve combines the groups above an object into one alpha and two
 * flags. Each case puts one group on each of three nested objects and resolves from a leaf below
 * them, then compares the result with values worked out by hand.
 */
#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "platform/objects/GameObject.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

// The defaults describe a group that changes nothing, so a case names only the settings it is
// about.
struct GroupSettings {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    bool enabled = true;
};

// The settings are listed from the outermost group inwards.
struct ResolveCase {
    const char* name;
    GroupSettings outer, middle, inner;
    CanvasGroup::Combined expected;
};

using CanvasGroupTest = Testing::EngineTest;

TEST_F(CanvasGroupTest, NestedGroupsMultiplyAlphaAndAndTheirFlags) {
    // Alphas multiply: 0.5 * 0.5 * 0.8 = 0.2. A group that ignores its parents cuts off those
    // above it but still counts itself, as do the groups below it. With middle ignoring, outer's
    // 0.5 is dropped, middle's 0.5 stays and inner's flag still applies, giving 0.5 and not
    // interactable.
    const ResolveCase cases[] = {
        {"defaults", {}, {}, {}, {1.0f, true, true}},
        {"alphas multiply", {.alpha = 0.5f}, {.alpha = 0.5f}, {.alpha = 0.8f}, {0.2f, true, true}},
        {"outer not interactable", {.interactable = false}, {}, {}, {1.0f, false, true}},
        {"middle lets hits through", {}, {.blocksRaycasts = false}, {}, {1.0f, true, false}},
        {"inner ignores parents",
         {.alpha = 0.5f, .interactable = false},
         {.blocksRaycasts = false},
         {.alpha = 0.6f, .ignoreParentGroups = true},
         {0.6f, true, true}},
        {"middle ignores parents but is still applied",
         {.alpha = 0.5f},
         {.alpha = 0.5f, .ignoreParentGroups = true},
         {.interactable = false},
         {0.5f, false, true}},
        {"disabled group counts for nothing",
         {},
         {.alpha = 0.1f, .blocksRaycasts = false, .enabled = false},
         {},
         {1.0f, true, true}},
    };
    for (const ResolveCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* outer = GameObject::Create("Outer");
        GameObject* middle = GameObject::CreateChild("Middle", *outer);
        GameObject* inner = GameObject::CreateChild("Inner", *middle);
        GameObject* leaf = GameObject::CreateChild("Leaf", *inner);
        const std::pair<GameObject*, const GroupSettings*> levels[] = {
            {outer, &c.outer}, {middle, &c.middle}, {inner, &c.inner}};
        for (const auto& [object, settings] : levels) {
            auto* group = object->AddComponent<CanvasGroup>();
            group->SetAlpha(settings->alpha);
            group->SetInteractable(settings->interactable);
            group->SetBlocksRaycasts(settings->blocksRaycasts);
            group->SetIgnoreParentGroups(settings->ignoreParentGroups);
            group->SetEnabled(settings->enabled);
        }
        // The leaf has no group of its own, so the whole result comes from the objects above it.
        const CanvasGroup::Combined combined = CanvasGroup::Resolve(*leaf);
        EXPECT_NEAR(c.expected.alpha, combined.alpha, 1e-5f);
        EXPECT_EQ(c.expected.interactable, combined.interactable);
        EXPECT_EQ(c.expected.blocksRaycasts, combined.blocksRaycasts);
        // Every case builds its own chain, so this one is taken down before the next begins.
        outer->DestroyImmediate();
    }
}

}  // namespace
}  // namespace OrcaWorks::Platform
