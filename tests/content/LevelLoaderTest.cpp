#include "content/LevelLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "content/LevelFileReader.h"
#include "platform/objects/GameObject.h"
#include "slots/SlotsHandler.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Content {
namespace {

const std::filesystem::path SHIPPED = std::filesystem::path(TRAILKNOT_SOURCE_DIR) / "content" / "levels";

class LevelLoaderTest : public OrcaWorks::Testing::FrameworkTest {};

TEST_F(LevelLoaderTest, EveryShippedLevelLoadsAndBuildsItsBoardAndGroups) {
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SHIPPED)) {
        if (entry.path().extension() != ".json") continue;
        ++levels;
        const std::string name = entry.path().filename().string();
        LoadedLevel loaded;
        ASSERT_NO_THROW(loaded = LevelLoader::Load(entry.path())) << name;
        EXPECT_EQ(loaded.data->ID(), entry.path().stem().string());
        EXPECT_EQ(loaded.data->timer, loaded.file.timer) << name;
        EXPECT_EQ(loaded.data->targetTypes, loaded.file.targets) << name;

        Platform::GameObject* copy = Platform::Instantiate(loaded.data->LevelTemplate);
        ASSERT_NE(copy, nullptr) << name;
        const auto* board = copy->GetComponentInChildren<Grids::GridManager>();
        ASSERT_NE(board, nullptr) << name;
        EXPECT_EQ(board->GetGridElements().Count(), loaded.file.cells.size()) << name;
        ASSERT_NE(board->GetSlotsHandler(), nullptr) << name;
        EXPECT_EQ(board->GetSlotsHandler()->GetTargetSlotsHandlersList().size(), loaded.file.targets.size()) << name;
        copy->DestroyImmediate();
    }
    EXPECT_GT(levels, 0);
    for (const Platform::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.level, Platform::LogLevel::Information) << entry.message;
}

TEST_F(LevelLoaderTest, TheLevelsCharactersShareTheDataMadeFromItsTuning) {
    const LoadedLevel loaded = LevelLoader::Load(SHIPPED / "snake.json");
    ASSERT_EQ(loaded.characterDatas->TypeCount(), 4);
    EXPECT_EQ(loaded.characterDatas->RunSpeed, 8.0f);
    EXPECT_EQ(loaded.characterDatas->RunEase, Platform::Ease::OutQuad);
    EXPECT_EQ(loaded.characterDatas->materials[1]->color,
              (Platform::Color{0x1e / 255.0f, 0x88 / 255.0f, 0xe5 / 255.0f}));
    EXPECT_EQ(loaded.characterDatas->outlineMaterials.size(), 4u);
    EXPECT_EQ(loaded.characterDatas->targetSlotMaterials.size(), 4u);

    const auto* board = Platform::Instantiate(loaded.data->LevelTemplate)->GetComponentInChildren<Grids::GridManager>();
    const Grids::GridElement* cell = board->GetGridElements().Get(0, 2);
    EXPECT_EQ(&cell->GetCharacter()->GetCharacterDatas(), loaded.characterDatas.get());
    EXPECT_EQ(cell->GetCharacterDatas(), loaded.characterDatas);
}

TEST_F(LevelLoaderTest, ALevelWithoutTargetsIsNotPlayed) {
    const std::filesystem::path boardOnly = TempDir() / "board.json";
    {
        std::ofstream out(boardOnly);
        out << R"({"gridScaleSize": [1, 1], "board": ["0 0 0"]})";
    }
    try {
        LevelLoader::Load(boardOnly);
        ADD_FAILURE() << "loaded";
    } catch (const LevelFileReader::Error& error) {
        EXPECT_EQ(error.what(),
                  boardOnly.string() + ":1:1: missing field 'targets'; a level that is played needs its target groups");
    }
    EXPECT_THROW(LevelLoader::Build(LevelFileReader::Load(boardOnly, 5)), std::invalid_argument);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Content
