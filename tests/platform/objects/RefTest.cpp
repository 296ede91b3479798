/*
 * Destroys a component in six ways, directly or through its object, parent or scene, and checks
 * that every Ref to it then reads as null. One parameterised test builds the same parent, object
 * and component for each case, takes four refs, applies the ending and, for the deferred ones,
 * runs a frame first. The case's flags tell it what should have survived.
 */
#include "platform/objects/Ref.h"

#include <gtest/gtest.h>

#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

// Not derived from Component, so a Ref to it has to follow the component's life through a type
// that knows nothing of it.
class ITappable {
public:
    virtual ~ITappable() = default;
    virtual int Taps() const = 0;
};

class Tappable : public Component, public ITappable {
public:
    int Taps() const override { return 3; }
};

enum class Ending { ComponentNow, ComponentAtEndOfFrame, ObjectNow, ObjectAtEndOfFrame, ParentNow, SceneUnloaded };

struct RefCase {
    const char* name;
    Ending ending;
    bool objectGoes;    // the object itself is destroyed, not only the component
    bool atEndOfFrame;  // the request takes effect in the frame's destroy phase
};

class RefTest : public Testing::EngineTest, public ::testing::WithParamInterface<RefCase> {};

TEST_P(RefTest, ADestroyedTargetReadsAsGoneThroughEveryView) {
    const RefCase& c = GetParam();
    // The tree gets a scene of its own, so that SceneUnloaded can take it down by unloading that
    // scene.
    Scene& level = engine().Scenes().CreateScene("Level");
    GameObject* parent = GameObject::Create("Parent", &level);
    GameObject* object = GameObject::CreateChild("Object", *parent);
    Tappable* component = object->AddComponent<Tappable>();

    const Ref<GameObject> objectRef = object;
    const Ref<Tappable> componentRef = component;
    // Converted from another Ref, whereas the interface ref below is made from the raw pointer;
    // both ways must end up tracking the same component.
    const Ref<Component> baseRef = componentRef;
    const Ref<ITappable> interfaceRef = component;
    ASSERT_TRUE(objectRef && componentRef && baseRef && interfaceRef);
    EXPECT_EQ(interfaceRef->Taps(), 3);
    EXPECT_TRUE(baseRef == component);

    switch (c.ending) {
        case Ending::ComponentNow: component->DestroyImmediate(); break;
        case Ending::ComponentAtEndOfFrame: component->Destroy(); break;
        case Ending::ObjectNow: object->DestroyImmediate(); break;
        case Ending::ObjectAtEndOfFrame: object->Destroy(); break;
        case Ending::ParentNow: parent->DestroyImmediate(); break;
        case Ending::SceneUnloaded: engine().Scenes().UnloadScene(level); break;
    }
    if (c.atEndOfFrame) {
        // Destroy only files a request, so the refs must still hold here; the frame that follows
        // carries it out.
        EXPECT_TRUE(componentRef && interfaceRef) << "alive until the end of the frame";
        RunFrames(1);
    }

    EXPECT_FALSE(componentRef);
    EXPECT_EQ(componentRef.Get(), nullptr);
    EXPECT_FALSE(baseRef);
    EXPECT_FALSE(interfaceRef);
    EXPECT_TRUE(componentRef == nullptr);
    EXPECT_EQ(static_cast<bool>(objectRef), !c.objectGoes);
    if (!c.objectGoes) {
        // The raw object pointer may be used only in the cases where the object survives; in the
        // others it dangles by now.
        EXPECT_EQ(object->GetComponent<Tappable>(), nullptr);
    }
}

// The flags have to agree with the ending: ParentNow sets objectGoes because a child goes with its
// parent, and leaves atEndOfFrame false because nothing is deferred. The name becomes the test's
// suffix, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Endings, RefTest,
                         ::testing::Values(RefCase{"ComponentNow", Ending::ComponentNow, false, false},
                                           RefCase{"ComponentAtEndOfFrame", Ending::ComponentAtEndOfFrame, false, true},
                                           RefCase{"ObjectNow", Ending::ObjectNow, true, false},
                                           RefCase{"ObjectAtEndOfFrame", Ending::ObjectAtEndOfFrame, true, true},
                                           RefCase{"ParentNow", Ending::ParentNow, true, false},
                                           RefCase{"SceneUnloaded", Ending::SceneUnloaded, true, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace OrcaWorks::Platform
