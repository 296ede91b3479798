// Accepted levels are proved at the human pace: their replay wins through the real game within the time limit
// the generator set, and the same request makes the same levels.
#include "generator/LevelGenerator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RequestCase.h"
#include "content/LevelLoader.h"
#include "generator/GeneratedLevelWriter.h"
#include "session/ReplayRunner.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Generator {
namespace {

using Content::LevelFile;

using Case = RequestCase;

// Base groups of three at half a second between taps are the case the game's burst makes hard.
const Case CASES[] = {
    {"snakes_with_ice", Request(5, 6, LevelFile::CharacterKind::Snake, 3, 3, {.ice = 2})},
    {"base_triples", Request(5, 6, LevelFile::CharacterKind::Base, 3, 3)},
    {"base_pairs_with_barrels_and_bomb",
     Request(6, 6, LevelFile::CharacterKind::Base, 3, 2, {.barrels = 2, .bombs = 1})},
    {"snakes_with_pipe_and_drone", Request(6, 7, LevelFile::CharacterKind::Snake, 3, 3, {.pipes = 1, .drone = true})},
};

class LevelGeneratorTest : public Testing::FrameworkTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LevelGeneratorTest, AnAcceptedLevelWinsThroughTheGameAtTheHumanPace) {
    const LevelRequest& request = GetParam().request;
    LevelGenerator generator(request, TempDir(), {});
    const std::optional<GeneratedLevel> level = generator.Next(20);
    ASSERT_TRUE(level) << "no level in 20 candidates";
    EXPECT_FALSE(level->file.note.empty());
    EXPECT_GE(level->file.timer, request.timeFactor * level->difficulty.solutionSeconds);
    EXPECT_TRUE(request.band.Holds(level->difficulty.score));
    EXPECT_GE(level->candidates, 1);

    // Taps no closer than the human pace.
    for (std::size_t t = 1; t < level->replay.taps.size(); ++t)
        EXPECT_GE(level->replay.taps[t].at - level->replay.taps[t - 1].at, Solver::SolverPace::DEFAULT_MIN_GAP - 0.02);
    const Content::LoadedLevel loaded = Content::LevelLoader::Build(level->file);
    const nlohmann::json report = Session::ReplayRunner::Run(level->replay, loaded.data);
    EXPECT_EQ(report["result"], "won") << report.dump(1);
    EXPECT_LT(report["endedAt"].get<double>(), level->file.timer);
}

INSTANTIATE_TEST_SUITE_P(Requests, LevelGeneratorTest, ::testing::ValuesIn(CASES),
                         [](const auto& param) { return std::string(param.param.name); });

using LevelGeneratorDeterminismTest = Testing::FrameworkTest;

TEST_F(LevelGeneratorDeterminismTest, TheSameRequestMakesTheSameLevelsUnderFreshNames) {
    const LevelRequest request = Request(5, 5, LevelFile::CharacterKind::Snake, 3, 3);
    const auto make = [&] {
        LevelGenerator generator(request, TempDir(), {"acorn"});
        std::vector<std::string> texts;
        for (int i = 0; i < 2; ++i) {
            const std::optional<GeneratedLevel> level = generator.Next(20);
            if (level) texts.push_back(GeneratedLevelWriter::Format(level->file) + level->file.name);
        }
        return texts;
    };
    const std::vector<std::string> first = make();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(make(), first);
}

TEST_F(LevelGeneratorDeterminismTest, ABandNoCandidateMeetsEndsAfterTheCandidatesAllowed) {
    // One colour: every order wins, so no level reaches the top of the scale.
    LevelRequest request = Request(4, 4, LevelFile::CharacterKind::Snake, 1, 1);
    request.band = {99.0, 100.0};
    LevelGenerator generator(request, TempDir(), {});
    EXPECT_FALSE(generator.Next(3));
    EXPECT_EQ(generator.CandidatesDrawn(), 3);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Generator
