/*
 * Loads a level for play and rethrows a std::invalid_argument as LevelFileReader::Error with the
 * path in front, since the builder's message lacks it.
 */
#include "content/LevelInput.h"

#include <stdexcept>

#include "content/LevelFileReader.h"

namespace OrcaWorks::TrailKnot::Content {

Content::LoadedLevel LoadLevelInput(const std::filesystem::path& path) {
    try {
        return Content::LevelLoader::Load(path);
    } catch (const std::invalid_argument& e) {
        throw Content::LevelFileReader::Error(path.string() + ": " + e.what());
    }
}

}  // namespace OrcaWorks::TrailKnot::Content
