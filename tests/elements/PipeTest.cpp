/*
 * Checks how a pipe on a board cell feeds queued characters into the one neighbouring cell its
 * mouth faces. A departure from that cell makes the pipe put its next character there at once, but
 * the count, the newcomer's unblocking and the removal of an emptied pipe follow over later
 * frames. The tests therefore place a pipe, vacate a cell with Depart and step an exact number of
 * frames, checking on both sides of each change. The recalculation counter shows when routes were
 * computed again.
 */
#include "elements/Pipe.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/RecalculatePathAvailableEvent.h"
#include "content/PipeTemplateBuilder.h"
#include "platform/rendering/SkinnedMeshRenderer.h"
#include "platform/rendering/TextLabel3D.h"

namespace OrcaWorks::TrailKnot::LevelElements {
namespace {

using Content::PipeTemplateBuilder;
using Content::PipeTemplateParts;
using Grids::GridElement;
using Grids::RecalculatePathAvailableEvent;
using Grids::Testing::EventCount;
using Platform::Vector2Int;

// pipe_corner.json, top row first; the pipe goes on the hole at (1, 1):
//   . . .
//   4 # #
//   # 1 #
// The 1 at (1, 0) is walled in: its only way out is through the pipe's cell.
class PipeTest : public Grids::Testing::BoardTest {
protected:
    static constexpr int PUMP_FRAMES = 30;    // PipeTemplateBuilder::SCALE_DURATION at 60 frames a second
    // The 30 frames of pumping plus 0.3 x 60 = 18 frames of pop-in make 48.
    static constexpr int POP_IN_FRAMES = 48;  // the pumping delay plus the 0.3 s pop-in

    void SetUp() override {
        BoardTest::SetUp();
        // Counting starts before the board is loaded, yet a later test still reads 0 after placing
        // a pipe, so the counts in the tests come from releases and freed cells alone.
        recalculations.emplace();
        LoadBoard("pipe_corner.json");
    }

    Pipe* PlacePipe(Vector2Int at, std::vector<int> types, PipeFacing facing) {
        GridElement* cell = Cell(at.x, at.y);
        Platform::GameObject* copy = Platform::Instantiate(
            PipeTemplateBuilder::Build(std::move(types), facing, board->GetGridScaleSize()), &cell->GetTransform());
        auto* pipe = copy->GetComponent<Pipe>();
        cell->SetPipe(pipe);
        return pipe;
    }

    static std::string Label(const Pipe& pipe) {
        return pipe.GetGameObject().Find(PipeTemplateParts::COUNT)->GetComponent<Platform::TextLabel3D>()->Text();
    }

    // The character at (x, y) walks off: the board vacates its cell and tells the neighbours.
    void Depart(int x, int y) {
        // The walker is fetched before its cell is vacated, because a pipe facing the cell can
        // fill it during SetCharterNull; fetched afterwards, the newcomer would be the one
        // destroyed.
        Platform::GameObject& walker = CharacterAt(x, y)->GetGameObject();
        board->SetCharterNull(Cell(x, y));
        walker.Destroy();
    }

    std::optional<EventCount<RecalculatePathAvailableEvent>> recalculations;  // made once the bus is fresh
};

TEST_F(PipeTest, MouthFacesTheNeighbourItIsTurnedTo) {
    struct Case {
        Vector2Int at;
        PipeFacing facing;
        std::optional<Vector2Int> spawn;
    };
    // Up adds 1 to y and Right adds 1 to x, so from (1, 1) they lead to (1, 2) and (2, 1).
    const std::vector<Case> cases = {
        {{1, 1}, PipeFacing::Up, Vector2Int{1, 2}},   {{1, 1}, PipeFacing::Down, Vector2Int{1, 0}},
        {{1, 1}, PipeFacing::Left, Vector2Int{0, 1}}, {{1, 1}, PipeFacing::Right, Vector2Int{2, 1}},
        {{2, 1}, PipeFacing::Right, std::nullopt},  // the mouth hangs over the board's edge: it never releases
    };
    for (const Case& c : cases) {
        Pipe* pipe = PlacePipe(c.at, {0}, c.facing);
        GridElement* spawn = pipe->GetSpawnGridElement();
        if (c.spawn) {
            ASSERT_NE(spawn, nullptr) << static_cast<int>(c.facing);
            EXPECT_EQ(spawn->GridPos(), *c.spawn) << static_cast<int>(c.facing);
            // The arrow drawn on the pipe points from its cell to that neighbour.
            const Platform::Transform& arrow =
                pipe->GetGameObject()
                    .Find(std::string(PipeTemplateParts::TURN) + "/" + PipeTemplateParts::ARROW)
                    ->GetTransform();
            const Platform::Vector3 way =
                spawn->GetTransform().Position() - Cell(c.at.x, c.at.y)->GetTransform().Position();
            // Both vectors have length 1, so the dot product is the cosine of the angle between
            // them: above 0.99 they are less than about 8 degrees apart.
            EXPECT_GT(Platform::Vector3::Dot(arrow.Up(), way.Normalized()), 0.99f) << static_cast<int>(c.facing);
        } else {
            EXPECT_EQ(spawn, nullptr);
        }
        EXPECT_EQ(pipe->GetParentGridElement(), Cell(c.at.x, c.at.y));
        // The pipe must go at once, as no frame runs in this loop and the next case may put its
        // own pipe on the same cell.
        pipe->GetGameObject().DestroyImmediate();
    }
}

TEST_F(PipeTest, ReleasesItsQueueFrontFirstThenVanishesAndFreesItsCell) {
    Pipe* pipe = PlacePipe({1, 1}, {2, 0}, PipeFacing::Left);
    GridElement* spawn = Cell(0, 1);
    Characters::Character* walledIn = CharacterAt(1, 0);
    RunFrames(1);
    EXPECT_EQ(Label(*pipe), "2");
    EXPECT_FALSE(walledIn->IsPathAvailable());

    Depart(0, 1);
    Characters::Character* first = spawn->GetCharacter();
    ASSERT_NE(first, nullptr) << "the character appears at once";
    EXPECT_EQ(first->Type(), 2);
    EXPECT_TRUE(first->IsBlocked());
    EXPECT_FALSE(first->IsSelectAvailable());
    EXPECT_TRUE(first->IsPathAvailable()) << "routes are recomputed with the newcomer in place";
    EXPECT_EQ(recalculations->count, 1);
    EXPECT_EQ(pipe->CharacterTypes(), std::vector<int>{0});

    // Frame 29 still shows the old count and frame 30 the new one; 17 more make 47 with the
    // newcomer still blocked, and the 48th unblocks it.
    RunFrames(PUMP_FRAMES - 1);
    EXPECT_EQ(Label(*pipe), "2") << "the count drops only when the pumping ends";
    RunFrames(1);
    EXPECT_EQ(Label(*pipe), "1");
    RunFrames(POP_IN_FRAMES - PUMP_FRAMES - 1);
    EXPECT_TRUE(first->IsBlocked());
    RunFrames(1);
    EXPECT_TRUE(first->IsSelectAvailable());

    // This takes the last type from the queue, yet the pipe keeps its cell closed until the
    // pumping ends 30 frames later.
    Depart(0, 1);
    ASSERT_NE(spawn->GetCharacter(), nullptr);
    EXPECT_EQ(spawn->GetCharacter()->Type(), 0);
    EXPECT_EQ(recalculations->count, 2);
    RunFrames(PUMP_FRAMES - 1);
    EXPECT_FALSE(Cell(1, 1)->IsWalkable());
    EXPECT_FALSE(walledIn->IsPathAvailable());

    // The pipe is destroyed during the next frame, so a Ref is taken first: it can still be asked
    // whether the pipe lives, which the raw pointer cannot.
    const Platform::Ref<Pipe> emptied(pipe);
    RunFrames(1);
    EXPECT_FALSE(emptied.IsAlive());
    EXPECT_EQ(Cell(1, 1)->GetPipe(), nullptr);
    EXPECT_FALSE(Cell(1, 1)->HasObject());
    EXPECT_TRUE(Cell(1, 1)->IsWalkable());
    EXPECT_EQ(recalculations->count, 3);
    EXPECT_TRUE(walledIn->IsPathAvailable()) << "the freed cell opens a route at once";
}

TEST_F(PipeTest, PipeWithoutABodyStillFinishesItsRelease) {
    Pipe* pipe = PlacePipe({1, 1}, {2}, PipeFacing::Left);
    // With the renderer gone before the release starts, the pumping has nothing to show, but its
    // end must still empty the cell.
    pipe->GetGameObject().GetComponentInChildren<Platform::SkinnedMeshRenderer>()->DestroyImmediate();
    RunFrames(1);
    Depart(0, 1);
    ASSERT_NE(Cell(0, 1)->GetCharacter(), nullptr);
    const Platform::Ref<Pipe> emptied(pipe);
    RunFrames(PUMP_FRAMES);
    EXPECT_FALSE(emptied.IsAlive());
    EXPECT_TRUE(Cell(1, 1)->IsWalkable());
    // One recalculation comes from the release and one from the freed cell.
    EXPECT_EQ(recalculations->count, 2);
}

TEST_F(PipeTest, DepartureFromAnotherNeighbourReleasesNothing) {
    Pipe* pipe = PlacePipe({1, 1}, {2, 0}, PipeFacing::Left);
    // The cell (1, 0) borders the pipe too, but the mouth faces (0, 1), so this departure must
    // leave the queue alone.
    Depart(1, 0);
    RunFrames(PUMP_FRAMES);
    EXPECT_EQ(pipe->CharacterTypes(), (std::vector<int>{2, 0}));
    EXPECT_EQ(Label(*pipe), "2");
    EXPECT_EQ(recalculations->count, 0);
    EXPECT_EQ(Cell(1, 0)->GetCharacter(), nullptr);
}

TEST_F(PipeTest, SecondPipeAimedAtAFilledCellKeepsItsCharacter) {
    // The departure tells (1, 1) before (0, 0): the first pipe fills the cell, the second waits for the next one.
    Pipe* first = PlacePipe({1, 1}, {2}, PipeFacing::Left);
    // Up from (0, 0) is (0, 1), the same cell that the first pipe faces from (1, 1).
    Pipe* second = PlacePipe({0, 0}, {3}, PipeFacing::Up);
    const Platform::Ref<Pipe> firstAlive(first);
    Depart(0, 1);
    EXPECT_EQ(CharacterAt(0, 1)->Type(), 2);
    EXPECT_EQ(second->CharacterTypes(), std::vector<int>{3});
    RunFrames(POP_IN_FRAMES);
    EXPECT_FALSE(firstAlive.IsAlive());
    EXPECT_EQ(Label(*second), "1");

    // The first pipe went after 30 of those 48 frames, so the second is now the only one to
    // answer.
    Depart(0, 1);
    EXPECT_EQ(CharacterAt(0, 1)->Type(), 3);
    EXPECT_TRUE(second->CharacterTypes().empty());
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::LevelElements
