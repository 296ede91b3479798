// The candidate boards: the same seed makes the same board, every board reads back as a level to be played, and it
// holds what was asked for.
#include "generator/BoardBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "RequestCase.h"
#include "content/LevelFileReader.h"
#include "generator/GeneratedLevelWriter.h"

namespace OrcaWorks::TrailKnot::Generator {
namespace {

using Content::LevelFile;
using LevelElements::LevelElementType;

using Case = RequestCase;

const Case CASES[] = {
    {"snakes", Request(6, 7, LevelFile::CharacterKind::Snake, 3, 3)},
    {"base_pairs", Request(5, 6, LevelFile::CharacterKind::Base, 2, 2)},
    {"ice_and_barrels", Request(7, 8, LevelFile::CharacterKind::Snake, 4, 3, {.ice = 3, .barrels = 3})},
    {"bombs", Request(6, 7, LevelFile::CharacterKind::Base, 3, 3, {.bombs = 2})},
    {"pipes_holes_drone",
     Request(8, 10, LevelFile::CharacterKind::Snake, 5, 3, {.pipes = 2, .holes = 4, .drone = true})},
    {"largest",
     Request(11, 12, LevelFile::CharacterKind::Snake, 5, 3, {.ice = 4, .barrels = 4, .bombs = 1, .pipes = 2})},
};

class BoardBuilderTest : public ::testing::TestWithParam<Case> {};

// The first seed from 1 on whose draw places everything.
std::optional<LevelFile> FirstBuilt(const LevelRequest& request, std::uint64_t& seed) {
    for (seed = 1; seed < 50; ++seed) {
        Platform::Random random(seed);
        if (BoardDraw draw = BoardBuilder::Build(request, random); draw.level) return draw.level;
    }
    return std::nullopt;
}

TEST_P(BoardBuilderTest, MakesWhatWasAskedAndReadsBackAsAPlayableLevel) {
    const LevelRequest& request = GetParam().request;
    std::uint64_t seed = 0;
    std::optional<LevelFile> built = FirstBuilt(request, seed);
    ASSERT_TRUE(built) << "no seed placed everything";
    built->name = "drawn";
    const std::string text = GeneratedLevelWriter::Format(*built);
    // The reader refuses a level whose characters do not fill its groups exactly.
    const LevelFile read = Content::LevelFileReader::Parse(text, "drawn.json", LevelRequest::MAX_COLOURS,
                                                           Content::LevelFileReader::Purpose::Play);
    EXPECT_EQ(GeneratedLevelWriter::Format(read), text);
    EXPECT_EQ(read.gridSize, Platform::Vector2Int(request.width, request.height));
    EXPECT_EQ(read.characterKind, request.kind);
    EXPECT_EQ(read.slots.targetSlots, request.groupSize);
    EXPECT_EQ(static_cast<int>(read.targets.size()), request.GroupCount());
    EXPECT_EQ(std::set<int>(read.targets.begin(), read.targets.end()).size(),
              static_cast<std::size_t>(request.colours));
    const auto count = [&](LevelElementType element) {
        return std::count_if(read.cells.begin(), read.cells.end(),
                             [&](const LevelFile::Cell& c) { return c.characterType && c.element == element; });
    };
    EXPECT_EQ(count(LevelElementType::Ice), request.obstacles.ice);
    EXPECT_EQ(count(LevelElementType::Barrel), request.obstacles.barrels);
    EXPECT_EQ(count(LevelElementType::Bomb), request.obstacles.bombs);
    EXPECT_EQ(static_cast<int>(read.pipes.size()), request.obstacles.pipes);
    EXPECT_EQ(std::count_if(read.cells.begin(), read.cells.end(), [](const LevelFile::Cell& c) { return !c.walkable; }),
              request.obstacles.holes + request.obstacles.pipes);  // a pipe's cell reads as closed
    EXPECT_EQ(read.drone.has_value(), request.obstacles.drone);
    // A base group fills only while its walks overlap: they walk slowly enough for taps half a second apart.
    if (request.kind == LevelFile::CharacterKind::Base) {
        EXPECT_LE(read.tuning.runSpeed, BoardBuilder::BASE_RUN_SPEED_PAIRS);
    }

    Platform::Random again(seed);
    std::optional<LevelFile> twin = BoardBuilder::Build(request, again).level;
    ASSERT_TRUE(twin);
    twin->name = "drawn";
    EXPECT_EQ(GeneratedLevelWriter::Format(*twin), text) << "the same seed drew another board";
    Platform::Random other(seed + 1000);
    std::optional<LevelFile> different = BoardBuilder::Build(request, other).level;
    if (different) {
        different->name = "drawn";
        EXPECT_NE(GeneratedLevelWriter::Format(*different), text);
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, BoardBuilderTest, ::testing::ValuesIn(CASES),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Generator

namespace OrcaWorks::TrailKnot::Generator {
namespace {

TEST(BoardBuilderRefusalTest, SaysWhatFoundNoPlace) {
    // The first character to leave has no neighbour that left before it, so ice or a barrel cannot be on every
    // one; the first quarter to leave carries no bomb.
    struct Row {
        ObstacleMix mix;
        int groupSize;
        const char* problem;
    };
    const Row rows[] = {
        {{.ice = 3}, 3, "too few characters have two neighbours that leave before them, for the ice"},
        {{.barrels = 3}, 3, "too few characters have a neighbour that leaves before them, for the barrels"},
        {{.bombs = 4}, 4, "too few characters leave late enough to carry the bombs"},
        {{.pipes = 9}, 3, "a pipe found no place"},
    };
    for (const Row& row : rows) {
        LevelRequest request;
        request.width = request.height = 3;
        request.colours = request.groups = 1;
        request.groupSize = row.groupSize;
        request.obstacles = row.mix;
        Platform::Random random(1);
        const BoardDraw draw = BoardBuilder::Build(request, random);
        EXPECT_FALSE(draw.level);
        EXPECT_EQ(draw.problem, row.problem);
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Generator
