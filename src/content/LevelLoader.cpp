#include "content/LevelLoader.h"

#include <stdexcept>
#include <utility>

#include "content/CharacterDatasBuilder.h"
#include "content/LevelFileReader.h"
#include "content/LevelTemplateBuilder.h"

namespace OrcaWorks::TrailKnot::Content {

LoadedLevel LevelLoader::Load(const std::filesystem::path& path) {
    const int paletteTypeCount = Characters::CharacterDatas::CreateDefault()->TypeCount();
    return Build(LevelFileReader::Load(path, paletteTypeCount, LevelFileReader::Purpose::Play));
}

LoadedLevel LevelLoader::Build(LevelFile file) {
    if (file.targets.empty()) throw std::invalid_argument("level '" + file.name + "' has no target groups");
    LoadedLevel level;
    level.characterDatas = CharacterDatasBuilder::Build(file.tuning);
    level.data = std::make_shared<Systems::LevelData>();
    level.data->LevelTemplate = LevelTemplateBuilder(level.characterDatas).Build(file);
    level.data->timer = file.timer;
    level.data->targetTypes = file.targets;
    level.data->SetID(file.name);
    level.file = std::move(file);
    return level;
}

}  // namespace OrcaWorks::TrailKnot::Content
