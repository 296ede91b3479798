// Loads a level file named on a command line or in a replay, for every command that plays one.
#pragma once

#include <filesystem>

#include "content/LevelLoader.h"

namespace OrcaWorks::TrailKnot::Content {

// The level at `path`, ready to be played. Every way it can be refused comes out as LevelFileReader::Error whose
// message names the file: the reader's own located mistakes, and the builder's refusals prefixed with the path.
Content::LoadedLevel LoadLevelInput(const std::filesystem::path& path);

}  // namespace OrcaWorks::TrailKnot::Content
