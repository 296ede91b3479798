// Boards built the way levels are, from level files, with a slot handler that only records what the board asks
// of it, and recorders for the neighbour signals a departure sends.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridElementTapEvent.h"
#include "board/GridManager.h"
#include "content/LevelFile.h"
#include "content/LevelFileReader.h"
#include "content/LevelTemplateBuilder.h"
#include "elements/LevelElementBase.h"
#include "framework/EventSubscriptions.h"
#include "platform/math/Vector3.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/objects/Template.h"
#include "platform/tween/TweenManager.h"
#include "slots/Slot.h"
#include "slots/SlotsHandler.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Grids::Testing {

using Characters::Character;
using Platform::GameObject;
using Platform::Vector2Int;
using Platform::Vector3;

// What happened, in order: neighbour signals and hand-overs to the slot handler.
using Journal = std::vector<std::string>;

inline std::string CellName(const GridElement* cell) {
    return std::to_string(cell->gridX()) + "," + std::to_string(cell->gridY());
}

// The slot handler of the board's tests: it moves nothing and notes every hand-over.
class RecordingSlotsHandler : public Slots::SlotsHandler {
public:
    struct Move {
        Platform::Ref<Character> character;
        std::vector<Vector3> points;
    };

    RecordingSlotsHandler(std::vector<Platform::Ref<Slots::Slot>> waitingSlots, std::shared_ptr<Journal> journal)
        : SlotsHandler(std::move(waitingSlots)), journal(std::move(journal)) {}

    void MovePathAsync(Character* character, const std::vector<Vector3>& pathPositions) override {
        journal->push_back("move " + CellName(character->GetGridElement()));
        moves.push_back({character, pathPositions});
    }

    std::vector<Move> moves;

private:
    std::shared_ptr<Journal> journal;
};

// Stands in for a level element or a pipe: notes which cell was told of which vacated cell.
class RecordingElement : public LevelElements::LevelElementBase {
public:
    RecordingElement(std::shared_ptr<Journal> journal, std::string cell)
        : LevelElementBase(LevelElements::LevelElementType::Pipe), journal(std::move(journal)), cell(std::move(cell)) {}

    void NeigborDestroyAction(GridElement* vacated) override {
        journal->push_back(cell + " told " + CellName(vacated));
        if (onSignal) onSignal();
    }

    std::function<void()> onSignal;

private:
    std::shared_ptr<Journal> journal;
    std::string cell;
};

// Counts the records of one event class sent while it is alive.
template <typename E>
class EventCount {
public:
    EventCount() { subscriptions.Add(this, &EventCount::OnEvent); }
    EventCount(const EventCount&) = delete;
    EventCount& operator=(const EventCount&) = delete;

    int count = 0;
    std::function<void(const E&)> onEvent;  // looks at each record as it arrives

private:
    void OnEvent(const E& e) {
        ++count;
        if (onEvent) onEvent(e);
    }
    Systems::EventSubscriptions subscriptions;
};

class BoardTest : public OrcaWorks::Testing::FrameworkTest {
protected:
    static std::string Fixture(const std::string& name) {
        return std::string(TRAILKNOT_TEST_DIR) + "/fixtures/" + name;
    }

    // A board from a level file of the fixtures, with `slotCount` empty waiting slots.
    GridManager* LoadBoard(const std::string& fixture, int slotCount = 3) {
        return Spawn(Content::LevelFileReader::Load(Fixture(fixture), TypeCount()), slotCount);
    }
    // A board from level-file text.
    GridManager* LoadBoardText(std::string_view text, int slotCount = 3) {
        return Spawn(Content::LevelFileReader::Parse(text, "inline.json", TypeCount()), slotCount);
    }

    GridElement* Cell(int x, int y) const { return board->GetGridElements().Get(x, y); }
    Character* CharacterAt(int x, int y) const { return Cell(x, y)->GetCharacter(); }
    void Tap(int x, int y) { GridElementTapEvent::Create(Cell(x, y)); }
    static bool IsShaking(Character* character) {
        return Platform::TweenManager::Current().IsTweening(&character->GetTransform());
    }
    // A recorder that is told of vacated neighbours in place of the character's level element.
    RecordingElement* RecordOnCharacter(int x, int y) {
        RecordingElement* recorder = MakeRecorder(x, y);
        Cell(x, y)->SetActiveLevelElement(recorder);
        return recorder;
    }
    // A recorder standing on the cell as its pipe.
    RecordingElement* RecordAsPipe(int x, int y) {
        RecordingElement* recorder = MakeRecorder(x, y);
        Cell(x, y)->SetPipe(recorder);
        return recorder;
    }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    GridManager* board = nullptr;
    RecordingSlotsHandler* slots = nullptr;

private:
    static int TypeCount() { return Characters::CharacterDatas::CreateDefault()->TypeCount(); }

    GridManager* Spawn(const Content::LevelFile& level, int slotCount) {
        const auto shared = journal;
        const Platform::Template slotArea("Slots", [slotCount, shared](GameObject& root) {
            std::vector<Platform::Ref<Slots::Slot>> waiting;
            for (int i = 0; i < slotCount; ++i)
                waiting.emplace_back(GameObject::CreateChild("Slot", root)->AddComponent<Slots::Slot>());
            root.AddComponent<RecordingSlotsHandler>(std::move(waiting), shared);
        });
        GameObject* copy = Platform::Instantiate(Content::LevelTemplateBuilder().Build(level, slotArea));
        board = copy->GetComponentInChildren<GridManager>();
        slots = copy->GetComponentInChildren<RecordingSlotsHandler>();
        return board;
    }

    RecordingElement* MakeRecorder(int x, int y) {
        return GameObject::Create("Recorder")->AddComponent<RecordingElement>(journal, CellName(Cell(x, y)));
    }
};

}  // namespace OrcaWorks::TrailKnot::Grids::Testing
