// Slot areas built the way levels build them, with their level's target types, characters that burst (the real
// base character) or stay (a snake's stand-in), a star pool for the walks and the game-state machine that the
// level's end is decided on.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "StayingCharacter.h"
#include "board/BoardFixture.h"
#include "board/Character.h"
#include "content/CharacterTemplateBuilder.h"
#include "content/SlotAreaBuilder.h"
#include "content/StarTemplateBuilder.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelData.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/GameObject.h"
#include "rewards/StarPoolController.h"
#include "slots/CustomGameEndEvent.h"
#include "slots/Slot.h"
#include "slots/SlotsHandler.h"
#include "slots/TargetSlot.h"
#include "slots/TargetSlotsHandler.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Slots::Testing {

using Characters::Character;
using Platform::GameObject;
using Platform::Time;
using Platform::Vector3;
using Points = std::vector<Vector3>;

// Straight up a column, from row z0 to row z1 (z1 >= z0): a route off the board.
inline Points Column(float x, int z0, int z1) {
    Points route;
    for (int z = z0; z <= z1; ++z) route.push_back({x, 0.0f, static_cast<float>(z)});
    return route;
}

// The same points in order, up to the rounding of transforms.
inline void ExpectPath(const Points& actual, const Points& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_TRUE(Vector3::Approximately(actual[i], expected[i]))
            << "point " << i << ": (" << actual[i].x << ", " << actual[i].y << ", " << actual[i].z << ")";
}

class SlotAreaTest : public OrcaWorks::Testing::FrameworkTest {
protected:
    // Waiting slots at z = 5 and target slots at z = 7, one unit apart along x and centred on x = 0, each entered
    // straight from one unit in front (-z). Walks go at 10 units per second.
    static Content::SlotAreaLayout Layout(int waitingSlots, int targetSlots, float nextGroupRise = 0.0f) {
        Content::SlotAreaLayout layout;
        layout.waitingSlotCount = waitingSlots;
        layout.targetSlotCount = targetSlots;
        layout.nextGroupRise = nextGroupRise;
        return layout;
    }

    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        GameObject::Create("Stars")->AddComponent<StarPoolController>(Content::StarTemplateBuilder::Build());
        states = Systems::Orca::GetSystem<Systems::GameStateSystem>();
        gameEnds.emplace();  // after the bus was reset
    }
    int GameEnds() const { return gameEnds->count; }

    // The slot area of a level with these target types.
    SlotsHandler* MakeArea(std::vector<int> targetTypes, int waitingSlots, int targetSlots,
                           float nextGroupRise = 0.0f) {
        GameObject* level = GameObject::Create("Level");
        level->SetActive(false);
        handler = Content::SlotAreaBuilder::Build(*level, Layout(waitingSlots, targetSlots, nextGroupRise));
        auto data = std::make_shared<Systems::LevelData>();
        data->targetTypes = std::move(targetTypes);
        handler->SetLevelData(data);
        level->SetActive(true);
        return handler;
    }

    Character* Bursting(int type, Vector3 at) {
        return Platform::Instantiate(characters.Build(type), at, Platform::Quaternion::Identity())
            ->GetComponent<Character>();
    }
    StayingCharacter* Staying(int type, Vector3 at) {
        GameObject* object = GameObject::Create("Snake");
        object->GetTransform().SetPosition(at);
        auto* character = object->AddComponent<StayingCharacter>();
        character->SetType(type);
        return character;
    }
    // Sends the character off along `route`, which starts where it stands.
    template <typename C>
    C* Send(C* character, const Points& route) {
        handler->MovePathAsync(character, route);
        return character;
    }

    Slot* Waiting(int i) const { return handler->GetSlots()[static_cast<std::size_t>(i)].Get(); }
    TargetSlotsHandler* Group(int i) const {
        return handler->GetTargetSlotsHandlersList()[static_cast<std::size_t>(i)].Get();
    }
    static TargetSlot* TargetSlotOf(const TargetSlotsHandler* group, int i) {
        return group->GetSlots()[static_cast<std::size_t>(i)].Get();
    }
    static bool Arrived(const Character* character) { return character->OnSlot(); }

    // Runs frames until `done` holds (at most `limit`) and returns the frame it first held in.
    int RunUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) RunFrames(1);
        EXPECT_TRUE(done()) << "not within " << limit << " frames";
        return Time::FrameCount();
    }
    // The frame `group` completes in, once it has.
    static std::shared_ptr<int> WatchCompletion(TargetSlotsHandler* group) {
        auto frame = std::make_shared<int>(-1);
        group->OnComplete().Add([frame] { *frame = Time::FrameCount(); });
        return frame;
    }

    SlotsHandler* handler = nullptr;
    Systems::GameStateSystem* states = nullptr;

private:
    Content::CharacterTemplateBuilder characters;
    std::optional<Grids::Testing::EventCount<CustomGameEndEvent>> gameEnds;
};

}  // namespace OrcaWorks::TrailKnot::Slots::Testing
