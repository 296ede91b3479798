/*
 * Checks a number label that rises and fades out for half a second and then destroys its own
 * object. One test pins the tuned defaults on a bare label; the other shows a label in a running
 * engine and follows it frame by frame.
 */
#include "board/TurnCountText.h"

#include <gtest/gtest.h>

#include "platform/objects/GameObject.h"
#include "support/EngineTest.h"

namespace OrcaWorks::TrailKnot::Characters {
namespace {

using Platform::GameObject;

TEST(TurnCountTextDefaults, AsTuned) {
    const TurnCountText label;
    EXPECT_FLOAT_EQ(label.duration, 0.5f);
    EXPECT_EQ(label.fadeEase, Platform::Ease::InExpo);
    EXPECT_EQ(label.moveEase, Platform::Ease::InQuad);
    EXPECT_FLOAT_EQ(label.moveDistance, 1.0f);
}

class TurnCountTextTest : public Testing::EngineTest {};

TEST_F(TurnCountTextTest, RisesToItsHeightFadingOutThenRemovesItself) {
    GameObject* object = GameObject::Create("Count");
    object->GetTransform().SetPosition({3, 0.25f, 4});
    auto* text = object->AddComponent<Platform::TextLabel3D>();
    auto* label = object->AddComponent<TurnCountText>(Platform::Ref<Platform::TextLabel3D>(text));
    label->moveDistance = 2.0f;
    // The object deletes itself during the test, so its end is watched through a Ref, which turns
    // false, and not through the raw pointer.
    const Platform::Ref<GameObject> alive(object);

    label->Show(7, Platform::Color::Red());
    EXPECT_EQ(text->Text(), "7");
    EXPECT_EQ(text->TextColor(), Platform::Color::Red());

    RunFrames(15);
    const float halfwayHeight = object->GetTransform().Position().y;
    EXPECT_GT(halfwayHeight, 0.25f);
    EXPECT_LT(halfwayHeight, 2.0f);
    EXPECT_GT(text->TextColor().a, 0.0f);
    EXPECT_LT(text->TextColor().a, 1.0f);

    // 15 + 14 frames at 60 per second are just short of 0.5 s, so the object must still exist; the
    // next frame removes it.
    RunFrames(14);
    ASSERT_TRUE(alive);
    EXPECT_FLOAT_EQ(object->GetTransform().Position().x, 3.0f) << "only the height moves";
    RunFrames(1);  // 0.5 s
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Characters
