// Play without a pointer: the keys' focus reaches everything on the board a tap could reach, and level 1 is won
// with nothing but the arrow keys and Enter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "content/LevelLoader.h"
#include "flow/LevelSystem.h"
#include "platform/engine/Engine.h"
#include "session/GameSession.h"
#include "session/SessionTap.h"
#include "session/ShippedLevels.h"
#include "session/Shortcut.h"
#include "session/VisibleButtons.h"
#include "support/FrameworkTest.h"
#include "ui/BoardFocus.h"

namespace OrcaWorks::TrailKnot::Session {
namespace {

using Target = UIs::BoardFocus::Target;

UIs::BoardFocus& Focus() { return *Platform::Engine::Current().Scenes().FindComponent<UIs::BoardFocus>(); }

class BoardFocusTest : public Testing::FrameworkTest {
protected:
    void RunSeconds(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) session->Tick();
    }
    // Every target the arrow keys lead to from the focus, one step at a time in all four ways.
    static std::vector<Target> ReachedByKeys() {
        const std::optional<Target> start = Focus().Focused();
        if (!start) return {};
        std::vector<Target> reached{*start};
        std::deque<Target> open{*start};
        while (!open.empty()) {
            const Target at = open.front();
            open.pop_front();
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                const std::optional<Target> next = Focus().StepFrom(at, dx, dy);
                if (!next || std::find(reached.begin(), reached.end(), *next) != reached.end()) continue;
                reached.push_back(*next);
                open.push_back(*next);
            }
        }
        return reached;
    }

    std::unique_ptr<GameSession> session;
};

class ShippedBoardFocusTest : public BoardFocusTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ShippedBoardFocusTest, TheKeysReachEveryCharacterOnTheBoard) {
    session = std::make_unique<GameSession>(std::vector{Content::LevelLoader::Load(GetParam()).data}, 1);
    session->LoadLevel(0);
    ASSERT_TRUE(session->RunUntilReady());
    ASSERT_TRUE(MoveBoardFocus(0, 1)) << "the first key shows the focus";
    const std::vector<Target> all = Focus().Targets();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(ReachedByKeys().size(), all.size());
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedBoardFocusTest, ::testing::ValuesIn(ShippedLevels()), LevelTestName);

// The middle of a die's five lies off the others' rows and columns: a step by nearness alone always finds a
// corner nearer, so left and right go in reading order.
TEST_F(BoardFocusTest, LeftAndRightPassEveryTargetInReadingOrder) {
    session = std::make_unique<GameSession>(
        std::vector{Content::LevelLoader::Load(TRAILKNOT_SOURCE_DIR "/tests/session/scenarios/focus_cross.json").data},
        1);
    session->LoadLevel(0);
    ASSERT_TRUE(session->RunUntilReady());
    ASSERT_TRUE(MoveBoardFocus(0, 1));
    const std::vector<Target> all = Focus().Targets();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(ReachedByKeys().size(), all.size());
    // From the top left, Right alone: the top row, the middle, the bottom row.
    std::vector<Platform::Vector2Int> order;
    for (std::optional<Target> at = Focus().Focused(); at; at = Focus().StepFrom(*at, 1, 0))
        order.push_back(at->cell->GridPos());
    EXPECT_EQ(order, (std::vector<Platform::Vector2Int>{{0, 2}, {2, 2}, {1, 1}, {0, 0}, {2, 0}}));
}

TEST_F(BoardFocusTest, TheKeysReachTheStarsAWalkDroppedTooAndEnterCollectsOne) {
    session = std::make_unique<GameSession>(
        std::vector{Content::LevelLoader::Load(TRAILKNOT_SOURCE_DIR "/tests/session/scenarios/stars.json").data}, 1);
    session->LoadLevel(0);
    ASSERT_TRUE(session->RunUntilReady());
    TapCell(*session, 0, 0);
    RunSeconds(0.6);  // the walk drops its stars
    ASSERT_TRUE(MoveBoardFocus(0, 1));
    const std::vector<Target> all = Focus().Targets();
    const auto stars = std::count_if(all.begin(), all.end(), [](const Target& t) { return t.star != nullptr; });
    ASSERT_GT(stars, 0);
    EXPECT_EQ(ReachedByKeys().size(), all.size());
    // Up to the first star, then Enter: it is collected as a press on it would.
    for (int step = 0; step < 10 && !Focus().Focused()->star; ++step) MoveBoardFocus(0, 1);
    ASSERT_TRUE(Focus().Focused()->star);
    ASSERT_TRUE(PressConfirm());
    RunSeconds(0.2);
    const std::vector<Target> after = Focus().Targets();
    EXPECT_EQ(std::count_if(after.begin(), after.end(), [](const Target& t) { return t.star != nullptr; }), stars - 1);
}

// Moves the focus with the arrow keys until it rests on the character of (x, y), the way a player would: always
// the arrow pointing at it most.
bool FocusWithKeysOn(GameSession& session, int x, int y) {
    const Grids::GridElement* cell = session.Board()->GetGridElements().at(Platform::Vector2Int(x, y)).Get();
    for (int step = 0; step < 20; ++step) {
        const std::optional<Target> focused = Focus().Focused();
        if (focused && focused->cell == cell) return true;
        const Platform::Vector2 to = session.ScreenPointOfCell(*cell);
        const Platform::Vector2 from = *Focus().FocusedPoint();
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        if (std::abs(dx) >= std::abs(dy))
            MoveBoardFocus(dx > 0 ? 1 : -1, 0);
        else
            MoveBoardFocus(0, dy > 0 ? 1 : -1);
    }
    return false;
}

TEST_F(BoardFocusTest, Level1IsWonWithTheKeyboardAlone) {
    std::vector<std::shared_ptr<Systems::LevelData>> levels;
    for (const auto& level : Content::LevelLoader::LoadList(TRAILKNOT_SOURCE_DIR "/content/levels/list.txt"))
        levels.push_back(level.data);
    session = std::make_unique<GameSession>(levels, 1, GameSession::Start::MainMenu);
    for (int frame = 0; frame < 300 && !PressConfirm(); ++frame) session->Tick();  // Enter on the menu's Play
    ASSERT_TRUE(session->RunUntilReady());
    ASSERT_TRUE(MoveBoardFocus(0, -1)) << "the first arrow shows the focus";
    // Colour by colour, each group's three as a player sends them; the next group slides in meanwhile.
    const std::vector<std::vector<std::pair<int, int>>> groups{
        {{0, 3}, {3, 3}, {3, 2}}, {{0, 2}, {3, 1}, {0, 0}}, {{1, 3}, {2, 3}, {0, 1}}};
    for (const auto& group : groups) {
        for (const auto& [x, y] : group) {
            ASSERT_TRUE(FocusWithKeysOn(*session, x, y)) << x << "," << y;
            ASSERT_TRUE(PressConfirm());
            RunSeconds(0.3);
        }
        RunSeconds(2.5);
    }
    for (int frame = 0; frame < 300 && !session->IsWon(); ++frame) session->Tick();
    EXPECT_TRUE(session->IsWon());
    RunSeconds(1.0);
    EXPECT_FALSE(MoveBoardFocus(1, 0)) << "the won screen leaves the board alone";
    ASSERT_NE(VisibleButtons::Find("Next"), nullptr);
    EXPECT_TRUE(PressConfirm()) << "Enter goes on to level 2";
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
