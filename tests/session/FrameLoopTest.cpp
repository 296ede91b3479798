#include "session/FrameLoop.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>

#include "board/GridElement.h"
#include "board/GridManager.h"
#include "content/LevelLoader.h"
#include "drawing/DrawListBuilder.h"
#include "drawing/NullPainter.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Session {
namespace {

using Platform::Engine;

// Keeps the last list it was handed.
class RecordingPainter : public Drawing::Painter {
public:
    void Paint(const Drawing::DrawList& list) override { last = list; }
    Drawing::DrawList last;
};

class FrameLoopTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        session.emplace(Content::LevelLoader::Load(TRAILKNOT_SOURCE_DIR "/tests/session/scenarios/one_group.json").data,
                        1);
        ASSERT_TRUE(session->RunUntilReady());
        loop.emplace(*session);
    }
    std::optional<GameSession> session;
    std::optional<FrameLoop> loop;
};

// A front end's frames come as its display and its machine allow: each plays the whole fixed steps its real time
// holds, in the engine, and is drawn only when a painter is given, the first time always.
TEST_F(FrameLoopTest, AFramePlaysTheStepsItsRealTimeHoldsAndIsDrawnOnlyWithAPainter) {
    constexpr std::array<double, 6> FRAME_SECONDS = {1 / 60.0, 1 / 144.0, 1 / 144.0, 1 / 30.0, 0.0, 2.0};
    FixedStepClock reference;
    Drawing::NullPainter painter;
    int frame = Engine::Current().GetClock().frameCount;
    std::size_t painted = 0;
    for (std::size_t i = 0; i < FRAME_SECONDS.size(); ++i) {
        SCOPED_TRACE(i);
        const bool drawn = i % 2 == 0;
        const FrameResult result = loop->Frame(FRAME_SECONDS[i], {}, drawn ? &painter : nullptr);
        EXPECT_EQ(result.steps, reference.StepsFor(FRAME_SECONDS[i]));
        EXPECT_EQ(Engine::Current().GetClock().frameCount - frame, result.steps);
        frame = Engine::Current().GetClock().frameCount;
        if (!drawn) {
            EXPECT_FALSE(result.painted);
        }
        if (i == 0) {
            EXPECT_TRUE(result.painted) << "a painter that never painted is given a picture";
        }
        painted += result.painted ? 1 : 0;
        EXPECT_EQ(painter.Frames(), painted);
        EXPECT_EQ(result.outcome, LevelOutcome::Playing);
    }
    EXPECT_GT(painter.Shapes(), 0u) << "the board is drawn";
}

// Taps queued by the front end between frames reach the board in the loop's next step, and the loop tells when
// the level is won.
TEST_F(FrameLoopTest, TapsQueuedBetweenFramesPlayTheLevelToItsEndAndTheLoopSaysSo) {
    constexpr double FRAME = 1 / 50.0;
    for (const int x : {0, 1, 2}) {
        const Grids::GridElement& cell = *session->Board()->GetGridElements().at(Platform::Vector2Int(x, 0)).Get();
        const Platform::Vector2 point = session->ScreenPointOfCell(cell);
        Platform::TouchInput::Current().QueuePointerDown(0, point);
        loop->Frame(FRAME, {}, nullptr);
        Platform::TouchInput::Current().QueuePointerUp(0, point);
        loop->Frame(FRAME, {}, nullptr);
    }
    LevelOutcome outcome = LevelOutcome::Playing;
    for (int i = 0; i < 500 && outcome == LevelOutcome::Playing; ++i) outcome = loop->Frame(FRAME, {}, nullptr).outcome;
    EXPECT_EQ(outcome, LevelOutcome::Won);
    EXPECT_EQ(loop->Outcome(), LevelOutcome::Won);
}

// A board at rest is not drawn again frame after frame: only what changes what it shows (the countdown's text,
// once a second) hands the painter a new picture, which is then the picture a fresh build gives. A new painter
// gets a picture at once.
TEST_F(FrameLoopTest, AStillBoardIsPaintedOnlyWhenWhatItShowsChanges) {
    constexpr double FRAME = 1 / 60.0;
    // A first touch below the board, on nothing: the hand tutorial goes, the countdown starts, nothing moves.
    const Grids::GridElement& cell = *session->Board()->GetGridElements().at(Platform::Vector2Int(0, 0)).Get();
    const Platform::Vector2 point = session->ScreenPointOfCell(cell) - Platform::Vector2(0.0f, 300.0f);
    Platform::TouchInput::Current().QueuePointerDown(0, point);
    loop->Frame(FRAME, {}, nullptr);
    Platform::TouchInput::Current().QueuePointerUp(0, point);
    for (int i = 0; i < 120; ++i) loop->Frame(FRAME, {}, nullptr);

    Drawing::NullPainter painter;
    ASSERT_TRUE(loop->Frame(FRAME, {}, &painter).painted);
    int painted = 0;
    for (int i = 0; i < 180; ++i) painted += loop->Frame(FRAME, {}, &painter).painted ? 1 : 0;
    EXPECT_EQ(painted, 3) << "three seconds of a still board: the countdown's text changed three times";

    RecordingPainter recording;
    ASSERT_TRUE(loop->Frame(0.0, {}, &recording).painted);
    EXPECT_FALSE(loop->Frame(0.0, {}, &recording).painted);
    EXPECT_EQ(recording.last, Drawing::DrawListBuilder::Build(session->MainCamera()));
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
