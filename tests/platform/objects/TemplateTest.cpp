/*
 * Checks how Instantiate turns a Template, a name with a builder function, into a placed tree of
 * objects. Recorder components write their hooks to the fixture's list and note what they could
 * see at creation, which shows that building and placing come before any hook. The other tests
 * cover placement under a parent, inactive parents, template equality, empty templates and
 * builders that throw.
 */
#include "platform/objects/Template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

using ::testing::ElementsAre;

// Records its hooks, and what it could see of its tree and placement when it was created.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& log, std::string label) : log(log), label(std::move(label)) {}

    Vector3 positionWhenCreated;
    // Counts the recorders reachable from the topmost object; a hook that ran too early would see
    // fewer than the finished tree holds.
    int recordersInTreeWhenCreated = 0;

protected:
    void OnCreated() override {
        log.push_back(label + ".OnCreated");
        positionWhenCreated = GetTransform().Position();
        // Climbs to the top first, so that the count covers the whole tree whichever recorder
        // asks.
        GameObject* root = &GetGameObject();
        while (root->GetParent() != nullptr) root = root->GetParent();
        std::vector<Recorder*> all;
        root->GetComponentsInChildren<Recorder>(all, true);
        recordersInTreeWhenCreated = static_cast<int>(all.size());
    }
    void OnEnabled() override { log.push_back(label + ".OnEnabled"); }

private:
    std::vector<std::string>& log;
    std::string label;
};

class TemplateTest : public Testing::EngineTest {
protected:
    // A root with two recorders and a child with one, the child offset by one unit along x.
    Template TwoLevel() {
        // The builder captures the fixture and runs again for each Instantiate, so the template
        // must not outlive the test. Its last step notes how many hooks have run by then, when all
        // three recorders are in place.
        return Template("Piece", [this](GameObject& root) {
            root.AddComponent<Recorder>(hooks, "root.a");
            root.AddComponent<Recorder>(hooks, "root.b");
            GameObject* child = GameObject::CreateChild("Child", root);
            child->GetTransform().SetLocalPosition({1, 0, 0});
            child->AddComponent<Recorder>(hooks, "child");
            hooksSeenWhileBuilding = hooks.size();
        });
    }

    std::size_t RootCount() { return engine().Scenes().GetActiveScene().GetRootObjects().size(); }

    std::vector<std::string> hooks;
    // Starts at a value the builder would not store, so a check for 0 also fails if the builder
    // never ran.
    std::size_t hooksSeenWhileBuilding = 99;
};

TEST_F(TemplateTest, HooksRunOnlyOnceTheWholeTreeIsBuiltAndPlacedInTreeOrder) {
    GameObject* copy = Instantiate(TwoLevel(), {0, 5, 0}, Quaternion::Identity());

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(hooksSeenWhileBuilding, 0u) << "no hook may run on a half-built tree";
    // Each component gets OnCreated and OnEnabled together before the next one starts, in the
    // order they were added, and the root's components come before the child's.
    EXPECT_THAT(hooks, ElementsAre("root.a.OnCreated", "root.a.OnEnabled", "root.b.OnCreated", "root.b.OnEnabled",
                                   "child.OnCreated", "child.OnEnabled"));
    const std::vector<Recorder*> rootRecorders = copy->GetComponents<Recorder>();
    // Even the first recorder to be created must see all 3, its sibling and the child's included.
    EXPECT_EQ(rootRecorders[0]->recordersInTreeWhenCreated, 3);
    EXPECT_TRUE(Vector3::Approximately(rootRecorders[0]->positionWhenCreated, {0, 5, 0}));
    const auto* childRecorder = copy->Find("Child")->GetComponent<Recorder>();
    // The root's {0, 5, 0} plus the child's local {1, 0, 0}, so the placement had already reached
    // the child when its hook ran.
    EXPECT_TRUE(Vector3::Approximately(childRecorder->positionWhenCreated, {1, 5, 0}));
    EXPECT_TRUE(copy->IsActiveInHierarchy());
    EXPECT_EQ(copy->GetName(), "Piece");
}

TEST_F(TemplateTest, EachInstantiateBuildsAFreshTree) {
    const Template piece = TwoLevel();
    GameObject* first = Instantiate(piece);
    GameObject* second = Instantiate(piece);
    EXPECT_NE(first, second);
    EXPECT_NE(first->Find("Child"), second->Find("Child"));
    // Two copies with three recorders each, and two hooks per recorder: 2 * 3 * 2 = 12.
    EXPECT_EQ(hooks.size(), 12u);
}

TEST_F(TemplateTest, PlacementUnderAParent) {
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    const Template placed("Placed", [](GameObject& root) {
        root.GetTransform().SetLocalPosition({1, 0, 0});
        root.GetTransform().SetLocalScale({4, 4, 4});
    });
    Transform& p = parent->GetTransform();

    GameObject* local = Instantiate(placed, &p);
    EXPECT_EQ(local->GetParent(), parent);
    EXPECT_TRUE(Vector3::Approximately(local->GetTransform().LocalPosition(), {1, 0, 0}));
    // The builder's values stay local here, so the parent's scale applies to the offset: 10 + 2 *
    // 1 = 12.
    EXPECT_TRUE(Vector3::Approximately(local->GetTransform().Position(), {12, 0, 0}));

    GameObject* world = Instantiate(placed, &p, true);
    EXPECT_EQ(world->GetParent(), parent);
    // With the flag set, the builder's position and scale are kept as world values instead, so the
    // parent's offset of 10 and scale of 2 change neither.
    EXPECT_TRUE(Vector3::Approximately(world->GetTransform().Position(), {1, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(world->GetTransform().LossyScale(), {4, 4, 4}));

    const Quaternion turned = Quaternion::Euler(0, 90, 0);
    GameObject* at = Instantiate(placed, {3, 4, 5}, turned, &p);
    EXPECT_EQ(at->GetParent(), parent);
    EXPECT_TRUE(Vector3::Approximately(at->GetTransform().Position(), {3, 4, 5}));
    EXPECT_NEAR(Quaternion::Angle(at->GetTransform().Rotation(), turned), 0.0f, 0.01f);
    // The position and rotation passed in are world values and replace the builder's, but the
    // scale stays local at 4 and is not divided by the parent's 2.
    EXPECT_TRUE(Vector3::Approximately(at->GetTransform().LocalScale(), {4, 4, 4}));
}

TEST_F(TemplateTest, HooksWaitForAnInactiveParent) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* copy = Instantiate(TwoLevel(), &parent->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsActiveSelf());
    // The copy is active itself but not in its hierarchy, so even OnCreated is held back;
    // activating the parent releases all 3 * 2 = 6 hooks.
    EXPECT_TRUE(hooks.empty());
    parent->SetActive(true);
    EXPECT_EQ(hooks.size(), 6u);
}

TEST_F(TemplateTest, CopiesOfATemplateAreTheSameTemplate) {
    const Template a("Same", [](GameObject&) {});
    const Template copy = a;
    const Template b("Same", [](GameObject&) {});
    EXPECT_EQ(a, copy);
    // Same name and same empty builder, yet not equal: a template equals its copies, not one that
    // merely looks alike.
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(Template().IsValid());
}

TEST_F(TemplateTest, EmptyTemplateMakesNothing) {
    const std::size_t before = RootCount();
    EXPECT_EQ(Instantiate(Template()), nullptr);
    EXPECT_EQ(RootCount(), before);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Instantiate called with an empty template"));
}

TEST_F(TemplateTest, ThrowingBuilderLeavesNothingBehind) {
    const std::size_t before = RootCount();
    const Template broken("Broken", [this](GameObject& root) {
        root.AddComponent<Recorder>(hooks, "root");
        GameObject::CreateChild("Child", root);
        // Thrown once the root already has a component and a child, so there is a partly built
        // tree to clear away. The exception must still reach the caller, and the recorder must get
        // neither OnCreated nor OnEnabled.
        throw std::runtime_error("missing part");
    });
    EXPECT_THROW(Instantiate(broken), std::runtime_error);
    EXPECT_EQ(RootCount(), before);
    EXPECT_TRUE(hooks.empty());
}

}  // namespace
}  // namespace OrcaWorks::Platform
