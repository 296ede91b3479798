// Feedbacks from the shipped templates: the pop, the wobble, the drift and fade (or the spin back and shrink),
// and the return to the pool when the animation ends.
#include "ui/FeedbackSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/WindowTemplateReader.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/pool/PoolManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIImage.h"
#include "support/FrameworkTest.h"
#include "ui/EmojiFeedback.h"
#include "ui/StaticMainCanvas.h"
#include "ui/TextFeedback.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::UI {
namespace {

using namespace Platform;

// Reads from the source tree, so the timings and positions tested are those of the templates as
// they are shipped, and a change to one of them can move the numbers below.
WindowTemplate Shipped(const std::string& file) {
    return TrailKnot::Content::WindowTemplateReader::Load(TRAILKNOT_SOURCE_DIR "/content/windows/" + file);
}

class FeedbackSystemTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        auto* windows = Systems::Orca::GetSystem<WindowSystem>();
        windows->SetWindowTemplates({Shipped("static_main.json")});
        windows->ForceGet<StaticMainCanvas>();
        // The canvas starts and registers in this frame; before it, the window system would not
        // find it.
        Frames(1);
        feedbacks = Systems::Orca::GetSystem<FeedbackSystem>();
        feedbacks->SetFeedbackTemplates({Shipped("text_feedback.json"), Shipped("emoji_feedback.json")});
        // Added at the end of the set-up, so a test that counts errors sees only those it caused
        // itself.
        logSink = Log::AddSink([this](const LogEntry& entry) {
            if (entry.level == LogLevel::Error) errors.push_back(entry.message);
        });
    }
    void TearDown() override {
        Log::RemoveSink(logSink);
        FrameworkTest::TearDown();
    }
    static void Frames(int count) { Engine::Current().RunFrames(count); }
    static float ContentScale(const BaseFeedback& feedback) {
        return feedback.Content()->GetTransform().LocalScale().x;
    }

    FeedbackSystem* feedbacks = nullptr;
    std::vector<std::string> errors;
    int logSink = 0;
};

TEST_F(FeedbackSystemTest, ATextPopsUpWobblesDriftsUpFadingAndGoesBackToThePool) {
    TextFeedback* feedback = feedbacks->Create<TextFeedback>();
    ASSERT_NE(feedback, nullptr);
    feedback->SetText("+1");
    feedback->SetAppearPosition({300, 500, 0});
    feedback->Appear(std::nullopt, std::nullopt);
    // Holds before any frame has run: the content is already at zero, so it is never drawn at full
    // size ahead of the pop.
    EXPECT_FLOAT_EQ(ContentScale(*feedback), 0.0f);
    const float startY = feedback->Content()->AnchoredPosition().y;
    Frames(1 + 15);  // the window's frame, then the 0.25 s pop
    EXPECT_NEAR(ContentScale(*feedback), 1.0f, 1e-3f);
    EXPECT_NEAR(feedback->GetTransform().Position().x, 300.0f, 1e-3f) << "placed at its appear position";
    // The drift and the fade: 0.25 s of wobble plus half a second, from 0.125 s on, so to 0.875 s.
    Frames(30);  // 0.77 s
    // After 46 frames, about 0.64 s of the 0.75 s drift have passed, some 86 percent. An even fade
    // would have left an alpha near 0.14, inside the two bounds below.
    EXPECT_GT(feedback->Content()->AnchoredPosition().y, startY + 45.0f);
    EXPECT_LT(feedback->FadeGroup()->Alpha(), 0.3f);
    EXPECT_GT(feedback->FadeGroup()->Alpha(), 0.0f);
    // Frame 58, or 0.97 s: past the end at 0.875 s, so the feedback has had time to go back.
    Frames(12);
    EXPECT_FALSE(PoolManager::IsSpawned(&feedback->GetGameObject()));
    EXPECT_FLOAT_EQ(feedback->FadeGroup()->Alpha(), 1.0f) << "put back ready for its next use";
    EXPECT_TRUE(errors.empty());
}

TEST_F(FeedbackSystemTest, AFaceWithoutFadeSpinsBackAndShrinksAway) {
    EmojiFeedback* feedback = feedbacks->Create<EmojiFeedback>();
    ASSERT_NE(feedback, nullptr);
    feedback->SetHasFadeOffDisappear(false);
    // The setter hands the feedback back, so the face is chosen before the appearing begins.
    feedback->SetEmojiType(EmojiType::HeartEyes)->Appear(std::nullopt, std::nullopt);
    Frames(1);
    EXPECT_EQ(feedback->Content()->GetGameObject().Find("Face")->GetComponent<UIImage>()->GetSprite(),
              "emoji_heart_eyes");
    Frames(21);  // past the pop (0.25 s), in the spin back that ends the wobble at 0.4 s
    // The wobble and the spin back only turn the content; its scale stays where the pop left it.
    EXPECT_NEAR(ContentScale(*feedback), 1.0f, 1e-3f);
    Frames(24);  // most of the 0.25 s shrink, past its first swell
    EXPECT_LT(ContentScale(*feedback), 0.8f);
    EXPECT_FLOAT_EQ(feedback->FadeGroup()->Alpha(), 1.0f) << "no fade on this way out";
    // Frame 54 in all, or 0.9 s, by which the shrink is over and the feedback returned.
    Frames(8);
    EXPECT_FALSE(PoolManager::IsSpawned(&feedback->GetGameObject()));
}

TEST_F(FeedbackSystemTest, EveryReuseOfAPooledFeedbackStartsAndDriftsWhereTheFirstUseDid) {
    // A "+1" and a face, each shown three times from the pool: each use starts at the template's place, upright.
    const auto showAndReturn = [this](BaseFeedback* feedback) {
        feedback->SetAppearPosition({300, 500, 0});
        feedback->Appear(std::nullopt, std::nullopt);
        // Read straight after Appear and before a frame runs, so that a drift or a tilt left over
        // from the previous use would show here.
        const Vector2 start = feedback->Content()->AnchoredPosition();
        const float angle = feedback->Content()->GetTransform().LocalEulerAngles().z;
        // A second and a half, longer than either feedback lives, so the object is back in the
        // pool before the next use asks for one.
        Frames(90);
        EXPECT_FALSE(PoolManager::IsSpawned(&feedback->GetGameObject()));
        return std::pair{start, angle};
    };
    for (const bool text : {true, false}) {
        SCOPED_TRACE(text ? "text" : "face");
        std::vector<std::pair<Vector2, float>> uses;
        const BaseFeedback* first = nullptr;
        for (int use = 0; use < 3; ++use) {
            // The cast gives both branches of the conditional a common pointer type.
            BaseFeedback* feedback = text ? static_cast<BaseFeedback*>(feedbacks->Create<TextFeedback>())
                                          : feedbacks->Create<EmojiFeedback>();
            ASSERT_NE(feedback, nullptr);
            // The later uses are compared with this object: if the pool made a new one each time,
            // equal starting places would prove nothing about reuse.
            if (first == nullptr) first = feedback;
            EXPECT_EQ(feedback, first) << "the pool hands the same feedback out again";
            uses.push_back(showAndReturn(feedback));
        }
        for (const auto& [start, angle] : uses) {
            EXPECT_NEAR(start.y, uses.front().first.y, 1e-3f);
            EXPECT_NEAR(start.x, uses.front().first.x, 1e-3f);
            // The remainder brings angles just below a full turn close to zero: 359.9995 becomes
            // -0.0005 and counts as upright.
            EXPECT_NEAR(std::remainder(angle, 360.0f), 0.0f, 1e-3f) << "upright";
        }
    }
}

TEST_F(FeedbackSystemTest, AMissingTemplateIsReported) {
    // Replaces the list from the set-up with an empty one, so the lookup by class name has nothing
    // to find.
    feedbacks->SetFeedbackTemplates({});
    EXPECT_EQ(feedbacks->Create<TextFeedback>(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("TextFeedback feedback template can't be found"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace OrcaWorks::UI
