/*
 * Walks, dresses and touches single characters in simulated frames, then reads back their state,
 * the materials they wear, the stars they drop and the merge effect they leave. A test places a
 * character under a shared board object, starts MovePathAsync and advances time with RunFrames,
 * because a walk makes progress only as frames run. Start effects are checked directly after the
 * call, arrival effects after the counted frame. Move events are collected in one log that
 * outlives the characters, so loops that place several characters clear it first. Walks that are
 * broken off must end as cancelled tasks, not as arrivals.
 */
#include "board/Character.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/CharacterAnimator.h"
#include "board/CharacterMoveEvent.h"
#include "board/MoveLog.h"
#include "content/CharacterTemplateBuilder.h"
#include "content/StarTemplateBuilder.h"
#include "elements/BombExplodeTriggerEvent.h"
#include "elements/LevelElementBase.h"
#include "flow/GameFailedEvent.h"
#include "flow/GameFailedState.h"
#include "flow/GameWonEvent.h"
#include "flow/GameWonState.h"
#include "framework/EventManager.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Animator.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/tween/TransformTweens.h"
#include "rewards/StarPoolController.h"
#include "slots/CustomGameEndEvent.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Characters {
namespace {

using Content::CharacterTemplateBuilder;
using Content::CharacterTemplateParts;
using LevelElements::LevelElementType;
using Platform::GameObject;
using Platform::Vector3;
using PointList = Character::PointList;

// Owns what a character needs around it: the shared data set, a parent object, a star pool and the
// move log. Tests may change the data before calling Place, as the run speed test does.
class CharacterTest : public Testing::FrameworkTest {
protected:
    // The log starts listening here, before a test can start a walk, so the begin event sent
    // inside MovePathAsync is counted too.
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        moves.Listen();
        datas = CharacterDatas::CreateDefault();
        board = GameObject::Create("Board");
        stars = GameObject::Create("Stars")->AddComponent<StarPoolController>(Content::StarTemplateBuilder::Build());
    }

    // A character of `type` standing at `position` on the board; the returned pointer keeps its memory readable
    // after it is destroyed, so that flags set at the very end of a walk can still be checked.
    std::shared_ptr<Character> Place(int type = 0, Vector3 position = {},
                                     LevelElementType element = LevelElementType::None) {
        // The template is built anew on every call from the current data, then copied. Parenting
        // the copy to the board is what lets FindMerge look for the merge effect there once the
        // character itself is gone.
        const CharacterTemplateBuilder builder(datas);
        GameObject* copy = Platform::Instantiate(builder.Build(type, element), position,
                                                 Platform::Quaternion::Identity(), &board->GetTransform());
        // GetComponent yields a plain pointer that owns nothing. shared_from_this joins the
        // ownership the object already has, and the cast restores the Character type; a new
        // shared_ptr made from the plain pointer would free the component a second time.
        return std::static_pointer_cast<Character>(copy->GetComponent<Character>()->shared_from_this());
    }

    // The name must be one of the template's parts, because the found pointer is dereferenced
    // here.
    static GameObject& Part(Character& character, const char* name) { return *character.GetGameObject().Find(name); }
    static const Platform::Animator& AnimatorOf(Character& character) {
        return *Part(character, CharacterTemplateParts::MODEL).GetComponent<Platform::Animator>();
    }
    static std::shared_ptr<Platform::Material> MaterialOf(Character& character) {
        return Part(character, CharacterTemplateParts::MODEL).GetComponent<Platform::MeshRenderer>()->GetMaterial();
    }
    // Gives null as long as no walk has arrived, which the cancelled walks use as their proof that
    // nothing merged.
    GameObject* FindMerge() const { return board->Find("CharacterMerge"); }

    std::shared_ptr<CharacterDatas> datas;
    GameObject* board = nullptr;
    StarPoolController* stars = nullptr;
    MoveLog moves;
};

// A path of one point has no length, so the walk consists only of the one frame of waiting that
// precedes every walk.
TEST_F(CharacterTest, SinglePointWalkEndsAfterOneFrameWithTheMergeEffect) {
    auto character = Place(1, {2, 0, 3});
    Platform::Task<void> walk = character->MovePathAsync({{2, 0, 3}});

    // These checks run before any frame has passed: the moving flag, the trigger, the begin event
    // and the stars must be in place when the call returns.
    EXPECT_TRUE(character->IsMoving());
    EXPECT_FALSE(character->IsSelectAvailable());
    EXPECT_EQ(AnimatorOf(*character).LastTrigger(), "run");
    EXPECT_EQ(moves.Count(CharacterMoveStatus::SuccessMoveBegin), 1);
    ASSERT_EQ(stars->SpawnedObjects().size(), 1u);
    EXPECT_FALSE(stars->SpawnedObjects()[0]->IsSpriteVisible()) << "the only star is first and last";
    EXPECT_FALSE(walk.IsCompleted());

    // The waiting frame passes here, and arrival follows in the same frame: end event, slot flag,
    // merge effect and destruction.
    RunFrames(1);
    ASSERT_TRUE(walk.IsCompleted());
    EXPECT_FALSE(walk.IsFaulted());
    EXPECT_EQ(moves.Count(CharacterMoveStatus::SuccessMoveEnd), 1);
    EXPECT_TRUE(character->IsDestroyed());
    // The character is already destroyed; reading the flag works only because Place returned an
    // owning pointer.
    EXPECT_TRUE(character->OnSlot());
    GameObject* merge = FindMerge();
    ASSERT_NE(merge, nullptr);
    EXPECT_TRUE(Vector3::Approximately(merge->GetTransform().Position(), {2, 0, 3}));
    // The character was placed with type 1, so the burst must carry the colour of material 1.
    const auto* burst = merge->Find(CharacterTemplateParts::BURST)->GetComponent<Platform::ParticleEffect>();
    EXPECT_EQ(burst->StartColor(), datas->materials[1]->color) << "tinted with the character's colour";
}

// SimplifyPath would reduce these five points to the three corners (0,0,0), (2,0,0) and (2,0,2).
// Five stars therefore show that they are dropped along the path as given, while the walk may use
// fewer points.
TEST_F(CharacterTest, StarsOnEveryPointOfTheUnsimplifiedWalkWithBothEndsHidden) {
    const PointList points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {2, 0, 2}};
    auto character = Place();
    character->MovePathAsync(points).Forget();

    const auto& dropped = stars->SpawnedObjects();
    ASSERT_EQ(dropped.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(Vector3::Approximately(dropped[i]->GetTransform().Position(), points[i])) << i;
        // True for indices 0 and 4 of the five points, so the sprites at 1, 2 and 3 are the
        // visible ones.
        const bool end = i == 0 || i + 1 == points.size();
        EXPECT_EQ(dropped[i]->IsSpriteVisible(), !end) << i;
    }
}

TEST_F(CharacterTest, WalkWithoutAStarPoolWarnsAndStillArrives) {
    // The pool has to go before the walk starts, since stars are dropped during the call itself
    // and not along the way.
    stars->GetGameObject().DestroyImmediate();
    auto character = Place();
    Platform::Task<void> walk = character->MovePathAsync({{0, 0, 0}});
    RunFrames(1);
    EXPECT_TRUE(walk.IsCompleted() && !walk.IsFaulted());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "No star pool is active; the walk drops no stars"));
}

// The walk starts one frame after the call and takes length / RunSpeed: a straight run of 4 units at speed 10
// is 0.4 s (24 frames), at speed 5 it is 48 frames.
TEST_F(CharacterTest, WalkTakesItsLengthAtRunSpeedAndFacesAhead) {
    // Halving the speed doubles the frames, so the two rows together tie the duration to RunSpeed
    // and not to a fixed time.
    for (const auto& [speed, walkFrames] : {std::pair{10.0f, 24}, std::pair{5.0f, 48}}) {
        SCOPED_TRACE(speed);
        datas->RunSpeed = speed;
        // The log is shared by both passes; without clearing it, the end event of the first pass
        // would be counted in the second.
        moves.entries.clear();
        auto character = Place();
        const int start = Platform::Time::FrameCount();
        character->MovePathAsync({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}).Forget();

        // One waiting frame plus half the walk: 13 frames at speed 10, after which 2 of the 4
        // units are covered.
        RunFrames(1 + walkFrames / 2);
        const Vector3 halfway = character->GetTransform().Position();
        EXPECT_NEAR(halfway.x, 2.0f, 0.05f);
        EXPECT_TRUE(Vector3::Approximately(character->GetTransform().Forward(), Vector3::Right(), 1e-3f));
        // Brings the total to one frame short of arrival: 13 + 11 = 24 of 25 at speed 10. Nothing
        // may have ended yet.
        RunFrames(walkFrames / 2 - 1);
        EXPECT_EQ(moves.Count(CharacterMoveStatus::SuccessMoveEnd), 0);
        EXPECT_FALSE(character->IsDestroyed());
        RunFrames(1);
        ASSERT_EQ(moves.Count(CharacterMoveStatus::SuccessMoveEnd), 1);
        // The waiting frame is part of the sum, so at speed 10 the end event carries the frame
        // start + 25.
        EXPECT_EQ(moves.entries.back().frame, start + 1 + walkFrames);
        EXPECT_TRUE(character->IsDestroyed());
        EXPECT_TRUE(Vector3::Approximately(FindMerge()->GetTransform().Position(), {4, 0, 0}));
        // The effect stays on the board after the character is gone. If it remained, FindMerge
        // could return this old one in the second pass and hide a missing new one.
        FindMerge()->DestroyImmediate();
    }
}

// Returns the shortest distance from a point to the line through the given points, by trying each
// segment in turn. Neighbouring points must differ, as the squared segment length is a divisor,
// and at least two points are needed, or the large start value comes back. For (0.2, 0, 0.8) and
// the path below, the first two segments both give 0.2, the third about 0.82, so the result is
// 0.2.
float DistanceToPolyline(Vector3 p, const PointList& line) {
    float best = 1e9f;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vector3 a = line[i - 1];
        const Vector3 ab = line[i] - a;
        // This is the position of the nearest point along the segment, 0 at its start and 1 at its
        // end. Without the clamp a point past the end would be measured to the endless line and
        // come out too close.
        const float t = std::clamp(Vector3::Dot(p - a, ab) / ab.SqrMagnitude(), 0.0f, 1.0f);
        best = std::min(best, Vector3::Distance(p, a + ab * t));
    }
    return best;
}

// The walk is a smooth curve through the corners, not a run along straight segments.
TEST_F(CharacterTest, WalkRoundsItsCornersAndEndsOnTheLastPoint) {
    const PointList points{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}};
    auto character = Place();
    Platform::Task<void> walk = character->MovePathAsync(points);
    float widest = 0.0f;
    // The cap of 60 frames turns a walk that never completes into a failed assertion instead of an
    // endless loop.
    for (int frame = 0; frame < 60 && !walk.IsCompleted(); ++frame) {
        RunFrames(1);
        // The last frame both completes the walk and destroys the character, so its position may
        // be read only while it still exists.
        if (!character->IsDestroyed())
            widest = std::max(widest, DistanceToPolyline(character->GetTransform().Position(), points));
    }
    ASSERT_TRUE(walk.IsCompleted());
    // A walk along the straight segments would stay at a distance near zero, so the lower bound
    // proves the curve. The upper bound keeps that curve from swinging half a cell away from the
    // route.
    EXPECT_GT(widest, 0.02f);
    EXPECT_LT(widest, 0.5f);
    EXPECT_TRUE(character->OnSlot());
    EXPECT_TRUE(Vector3::Approximately(FindMerge()->GetTransform().Position(), {1, 0, 3}));
}

// A middle point is dropped when the step into it equals the step out of it on the ground plane;
// the first and last points stay. The height case has steps (1, 2, 0) and (1, -2, 0), which are
// equal once height is left out. Lengths count as well as directions: steps of 1 and then 2 along
// x differ, so the point between them is kept.
TEST_F(CharacterTest, SimplifyPathKeepsOnlyCorners) {
    const struct {
        const char* name;
        PointList input;
        PointList expected;
    } cases[] = {
        {"example", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 1}}, {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}}},
        {"single point", {{5, 1, 5}}, {{5, 1, 5}}},
        {"two points", {{0, 0, 0}, {0, 0, 1}}, {{0, 0, 0}, {0, 0, 1}}},
        {"straight run", {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}, {{0, 0, 0}, {0, 0, 3}}},
        {"height is ignored", {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, {{0, 0, 0}, {2, 0, 0}}},
        {"zigzag keeps every point",
         {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 0, 1}},
         {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 0, 1}}},
        {"longer step is a turn", {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Character::SimplifyPath(c.input), c.expected) << c.name;
}

// Each level end freezes a walk where it is: idle at once, the walk task cancelled, no end event, no arrival.
TEST_F(CharacterTest, LevelEndStopsAWalkWhereItIs) {
    const std::vector<std::pair<const char*, std::function<void()>>> levelEnds = {
        {"failed",
         [] {
             Systems::EventManager::Send(
                 Systems::GameFailedEvent::Create(std::make_shared<Systems::GameFailedState>()));
         }},
        {"won",
         [] { Systems::EventManager::Send(Systems::GameWonEvent::Create(std::make_shared<Systems::GameWonState>())); }},
        {"custom end", [] { Slots::CustomGameEndEvent::Create(); }},
        {"bomb", [] { LevelElements::BombExplodeTriggerEvent::Create(); }},
    };
    // Four unrelated events must lead to the same stop, so each is sent to a walk of its own.
    for (const auto& [name, endLevel] : levelEnds) {
        SCOPED_TRACE(name);
        moves.entries.clear();
        // A new character is needed for each ending, because one that has heard a level end
        // refuses later walks.
        auto character = Place();
        Platform::Task<void> walk = character->MovePathAsync({{0, 0, 0}, {0, 0, 5}});
        // Long enough for the character to be clearly under way, which the check on z confirms; a
        // stop at the start point would prove little.
        RunFrames(10);
        endLevel();
        // No frame has run since the event, so the idle trigger must come from the event handler
        // itself and not from the next step of the walk.
        EXPECT_EQ(AnimatorOf(*character).LastTrigger(), "idle");
        const Vector3 stoppedAt = character->GetTransform().Position();
        EXPECT_GT(stoppedAt.z, 0.5f);

        // The extra second gives a walk that is merely paused, or still running, the time to move
        // on or arrive.
        RunFrames(60);
        EXPECT_TRUE(walk.IsCanceled());
        EXPECT_TRUE(Vector3::Approximately(character->GetTransform().Position(), stoppedAt));
        EXPECT_EQ(moves.Count(CharacterMoveStatus::SuccessMoveEnd), 0);
        EXPECT_FALSE(character->OnSlot());
        EXPECT_FALSE(character->IsDestroyed());
        EXPECT_EQ(FindMerge(), nullptr);
        character->GetGameObject().DestroyImmediate();
    }
}

// A level end in the frame before the first step also cancels a walk of one point: it does not arrive.
TEST_F(CharacterTest, LevelEndBeforeTheFirstStepCancelsASinglePointWalk) {
    auto character = Place();
    Platform::Task<void> walk = character->MovePathAsync({{0, 0, 0}});
    // The walk is still in its waiting frame, so the cancellation must also be noticed there and
    // not only between steps.
    Slots::CustomGameEndEvent::Create();
    // One frame would be enough for this walk to arrive, as the first test shows, so two leave no
    // doubt.
    RunFrames(2);
    EXPECT_TRUE(walk.IsCanceled());
    EXPECT_EQ(moves.Count(CharacterMoveStatus::SuccessMoveEnd), 0);
    EXPECT_FALSE(character->OnSlot());
    EXPECT_FALSE(character->IsDestroyed());
}

// The task outlives the character and must settle as cancelled; if it stayed pending, a caller
// awaiting it would never continue.
TEST_F(CharacterTest, DestroyingAWalkingCharacterCancelsItsWalk) {
    auto character = Place();
    Platform::Task<void> walk = character->MovePathAsync({{0, 0, 0}, {0, 0, 5}});
    RunFrames(5);
    character->GetGameObject().Destroy();
    RunFrames(3);
    EXPECT_TRUE(walk.IsCanceled());
    EXPECT_EQ(moves.Count(CharacterMoveStatus::SuccessMoveEnd), 0);
    EXPECT_EQ(FindMerge(), nullptr);
}

// Here the event comes before the walk, so stopping the current walk is not enough: the character
// has to remember that the level is over.
TEST_F(CharacterTest, AnEndedLevelStopsLaterWalksOfTheSameCharacter) {
    auto character = Place();
    LevelElements::BombExplodeTriggerEvent::Create();
    Platform::Task<void> walk = character->MovePathAsync({{0, 0, 0}, {0, 0, 5}});
    RunFrames(30);
    EXPECT_TRUE(walk.IsCanceled());
    EXPECT_TRUE(Vector3::Approximately(character->GetTransform().Position(), {0, 0, 0}));
}

// An end sent while the character is disabled is lost for it and is not made up for on enabling,
// so the following walk arrives as usual in one frame.
TEST_F(CharacterTest, DisabledCharacterIgnoresTheLevelEnd) {
    auto character = Place();
    character->SetEnabled(false);
    Slots::CustomGameEndEvent::Create();
    character->SetEnabled(true);
    Platform::Task<void> walk = character->MovePathAsync({{0, 0, 0}});
    RunFrames(1);
    EXPECT_TRUE(walk.IsCompleted() && !walk.IsFaulted());
}

// Being selectable and showing the model are separate choices: ice blocks selection but leaves the
// model visible, while a barrel does both, blocking and hiding. A pipe gives a character no
// element at all and so looks like None.
TEST_F(CharacterTest, LevelElementDecidesLookAndSelectability) {
    const struct {
        LevelElementType element;
        bool selectable;
        bool modelShown;
        const char* shownPart;  // null: no element visual
    } cases[] = {
        {LevelElementType::None, true, true, nullptr},
        {LevelElementType::Pipe, true, true, nullptr},
        {LevelElementType::Bomb, true, true, CharacterTemplateParts::BOMB},
        {LevelElementType::Barrel, false, false, CharacterTemplateParts::BARREL},
        {LevelElementType::Ice, false, true, CharacterTemplateParts::ICE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.element));
        auto character = Place(0, {}, c.element);
        EXPECT_EQ(character->IsSelectAvailable(), c.selectable);
        EXPECT_EQ(Part(*character, CharacterTemplateParts::MODEL).IsActiveSelf(), c.modelShown);
        // Checking the three visuals in every case also catches one that stays on next to the
        // right one.
        for (const char* part :
             {CharacterTemplateParts::BARREL, CharacterTemplateParts::ICE, CharacterTemplateParts::BOMB})
            EXPECT_EQ(Part(*character, part).IsActiveSelf(), c.shownPart != nullptr && std::string(part) == c.shownPart)
                << part;
        LevelElements::LevelElementBase* active = character->ActiveLevelElement();
        EXPECT_EQ(character->HasActiveLevelElement(), c.shownPart != nullptr);
        // None and Pipe leave this null; the check above has already settled whether that is right
        // for the case.
        if (active != nullptr) {
            EXPECT_EQ(active->GetLevelElementType(), c.element);
            EXPECT_EQ(active->GetCharacter(), character.get());
            EXPECT_TRUE(active->IsActive());
            EXPECT_EQ(&active->GetGameObject(), &Part(*character, c.shownPart)) << "the character's own child";
        }
        character->GetGameObject().DestroyImmediate();
    }
}

// Hiding is called on the element, yet the character changes: the element must be given up, the
// model shown and selection allowed again.
TEST_F(CharacterTest, HiddenElementFreesItsCharacter) {
    auto character = Place(0, {}, LevelElementType::Barrel);
    character->ActiveLevelElement()->Hide();
    EXPECT_FALSE(character->HasActiveLevelElement());
    EXPECT_TRUE(Part(*character, CharacterTemplateParts::MODEL).IsActiveSelf());
    EXPECT_TRUE(character->IsSelectAvailable());
}

TEST_F(CharacterTest, ChangeLevelElementReplacesTheShownElement) {
    auto character = Place(0, {}, LevelElementType::Barrel);
    // The barrel had hidden the model and ice does not, so the change has to undo the old
    // element's effect before the new one applies.
    character->ChangeLevelElement(LevelElementType::Ice);
    EXPECT_FALSE(Part(*character, CharacterTemplateParts::BARREL).IsActiveSelf());
    EXPECT_TRUE(Part(*character, CharacterTemplateParts::ICE).IsActiveSelf());
    EXPECT_TRUE(Part(*character, CharacterTemplateParts::MODEL).IsActiveSelf());
    EXPECT_EQ(character->ActiveLevelElement()->GetLevelElementType(), LevelElementType::Ice);
    character->ChangeLevelElement(LevelElementType::None);
    EXPECT_FALSE(character->HasActiveLevelElement());
    EXPECT_FALSE(Part(*character, CharacterTemplateParts::ICE).IsActiveSelf());
}

// Counts the vacated-neighbour signals it receives.
class SignalCounter : public LevelElements::LevelElementBase {
public:
    // The type is fixed here because AddComponent is called without arguments; the test depends
    // only on the count.
    SignalCounter() : LevelElementBase(LevelElementType::Barrel) {}
    void NeigborDestroyAction(Grids::GridElement* /*vacated*/) override { ++signals; }
    int signals = 0;
};

TEST_F(CharacterTest, VacatedNeighbourReachesOnlyTheActiveElement) {
    auto character = Place();
    character->NeigborDestroyAction(nullptr);  // no element: nothing to reach
    // Adding the component does not make it the active element. Only the next call does, and that
    // is the link the signal follows.
    auto* counter = character->GetGameObject().AddComponent<SignalCounter>();
    character->SetActiveLevelElement(counter);
    character->NeigborDestroyAction(nullptr);
    EXPECT_EQ(counter->signals, 1);
    // The component is still on the object after this, but no longer active, so the count has to
    // stay at 1.
    character->SetDefaultBehavior();
    character->NeigborDestroyAction(nullptr);
    EXPECT_EQ(counter->signals, 1);
}

TEST_F(CharacterTest, BlockedCharacterIsNotSelectable) {
    auto character = Place();
    character->SetBlocked(true);
    EXPECT_FALSE(character->IsSelectAvailable());
    character->SetBlocked(false);
    EXPECT_TRUE(character->IsSelectAvailable());
}

// The look depends on two values, the type as index and the route flag as choice between the plain
// and the outlined set. Changing one must keep the other, so type 3 set while the flag is on gives
// outline 3.
TEST_F(CharacterTest, MaterialFollowsTypeAndRoute) {
    auto character = Place(1);
    EXPECT_EQ(MaterialOf(*character), datas->materials[1]);
    character->SetPathAvailable(true);
    EXPECT_EQ(MaterialOf(*character), datas->outlineMaterials[1]);
    EXPECT_TRUE(MaterialOf(*character)->outlined);
    character->SetType(3);
    EXPECT_EQ(MaterialOf(*character), datas->outlineMaterials[3]);
    character->SetPathAvailable(false);
    EXPECT_EQ(MaterialOf(*character), datas->materials[3]);

    // The count is 5, so 5 is the first index past the valid range 0 to 4.
    character->SetType(datas->TypeCount());
    EXPECT_EQ(MaterialOf(*character), datas->materials[3]) << "an invalid type keeps the last look";
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Character type 5 has no material; the look is unchanged"));

    // The result is random, so it is drawn repeatedly; the material must follow each draw and
    // recover from the invalid type set before.
    for (int i = 0; i < 20; ++i) {
        character->SetRandomType();
        ASSERT_GE(character->Type(), 0);
        ASSERT_LT(character->Type(), datas->TypeCount());
        EXPECT_EQ(MaterialOf(*character), datas->materials[static_cast<std::size_t>(character->Type())]);
    }
}

// This character has no template, hence no model to recolour. The setters must still store their
// values.
TEST_F(CharacterTest, CharacterWithoutRendererKeepsWorking) {
    auto* bare = GameObject::Create("Bare")->AddComponent<Character>();
    bare->SetPathAvailable(true);
    bare->SetType(2);
    EXPECT_EQ(bare->Type(), 2);
    EXPECT_TRUE(bare->IsPathAvailable());
    EXPECT_TRUE(bare->IsSelectAvailable());
}

TEST_F(CharacterTest, DisableColliderTakesTheCharacterOutOfTouch) {
    auto character = Place();
    auto* collider = character->GetGameObject().GetComponent<Platform::Collider>();
    ASSERT_TRUE(collider->IsActiveAndEnabled());
    character->DisableCollider();
    EXPECT_FALSE(collider->IsActiveAndEnabled());
}

// Two tweens on the same scale would fight each other, so a shake has to end the older one and
// restore scale one before it begins.
TEST_F(CharacterTest, ShakeReplacesRunningScaleTweensAndSettlesAtScaleOne) {
    auto character = Place();
    Platform::Transform& transform = character->GetTransform();
    Platform::Tweens::Scale(transform, 3.0f, 1.0f);
    // After 10 of 60 frames the scale has left one, which makes the reset in the next check
    // visible.
    RunFrames(10);
    character->Shake();
    EXPECT_TRUE(Vector3::Approximately(transform.LocalScale(), Vector3::One()));

    bool swung = false;
    // The loop covers 17 of the 18 frames that 0.3 s takes. A swing in any of them counts, since a
    // shake also passes through scale one on its way.
    for (int frame = 0; frame < 17; ++frame) {
        RunFrames(1);
        swung = swung || !Vector3::Approximately(transform.LocalScale(), Vector3::One(), 1e-3f);
    }
    EXPECT_TRUE(swung);
    RunFrames(1);  // 0.3 s
    EXPECT_TRUE(Vector3::Approximately(transform.LocalScale(), Vector3::One()));
    // The earlier tween had 50 frames left when the shake began; had it survived, it would have
    // pulled the scale towards 3 by now.
    RunFrames(60);
    EXPECT_TRUE(Vector3::Approximately(transform.LocalScale(), Vector3::One())) << "the earlier tween is gone";
}

TEST_F(CharacterTest, LinePositionsAreRaised) {
    auto character = Place();
    // Only the height changes, by 0.1, and the order of the points is kept.
    EXPECT_EQ(character->GetLinePositions({{1, 0, 2}, {1, 0, 3}}), (PointList{{1, 0.1f, 2}, {1, 0.1f, 3}}));
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Characters
