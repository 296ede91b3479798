#include "platform/engine/DrawnChanges.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

class DrawnChangesTest : public Testing::EngineTest {
protected:
    // A fresh engine with a root, the child under test and a sibling after it.
    void Build() {
        Engine::Reset();
        root = GameObject::Create("root");
        child = GameObject::CreateChild("child", *root);
        GameObject::CreateChild("last", *root);
        component = child->AddComponent<Component>();
    }
    // How many changes `change` counted.
    std::uint64_t Counted(const std::function<void()>& change) {
        const std::uint64_t before = engine().DrawnRevision();
        change();
        return engine().DrawnRevision() - before;
    }

    GameObject* root = nullptr;
    GameObject* child = nullptr;
    Component* component = nullptr;
};

struct ChangeCase {
    std::string name;
    std::function<void(GameObject& child, Component& component)> change;
    bool counts;
};

// What the scene walk reads of an object: its placement, its place among its siblings and whether it is active
// and enabled. Setting a value it already has, or running frames with nothing changing, counts nothing, so a still
// scene is never drawn again.
TEST_F(DrawnChangesTest, ChangesToPlacementActivityAndOrderCountAndSameValuesDoNot) {
    const std::vector<ChangeCase> cases = {
        {"moved",
         [](GameObject& o, Component&) {
             o.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
         },
         true},
        {"turned",
         [](GameObject& o, Component&) {
             o.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
         },
         true},
        {"scaled",
         [](GameObject& o, Component&) {
             o.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
         },
         true},
        {"moved in the world",
         [](GameObject& o, Component&) {
             o.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
         },
         true},
        {"deactivated", [](GameObject& o, Component&) { o.SetActive(false); }, true},
        {"component disabled", [](GameObject&, Component& c) { c.SetEnabled(false); }, true},
        {"reparented to the root", [](GameObject& o, Component&) { o.GetTransform().SetParent(nullptr); }, true},
        {"drawn last among its siblings", [](GameObject& o, Component&) { o.GetTransform().SetAsLastSibling(); }, true},
        {"destroyed", [](GameObject& o, Component&) { o.DestroyImmediate(); }, true},
        {"set to its own position", [](GameObject& o, Component&) { o.GetTransform().SetLocalPosition({}); }, false},
        {"set to its own scale",
         [](GameObject& o, Component&) {
             o.GetTransform().SetLocalScale({1, 1, 1});
         },
         false},
        {"activated again", [](GameObject& o, Component&) { o.SetActive(true); }, false},
        {"enabled again", [](GameObject&, Component& c) { c.SetEnabled(true); }, false},
        {"kept first among its siblings", [](GameObject& o, Component&) { o.GetTransform().SetAsFirstSibling(); },
         false},
        {"frames with nothing to do", [](GameObject&, Component&) { Engine::Current().RunFrames(10); }, false},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        const std::uint64_t counted = Counted([&] { c.change(*child, *component); });
        EXPECT_EQ(counted > 0, c.counts);
    }
}

}  // namespace
}  // namespace OrcaWorks::Platform
