// Reads the asset index "assets.json" of the content folder:
//   {"assets": [{"key": "window/MainMenu", "path": "windows/main_menu.json", "type": "window", "labels": ["windows"]}],
//    "scenes": [{"key": "Game", "path": "Scenes/Game.scene"}]}
// Every asset's path names a file inside the content folder; a scene's path is its name in the build. Mistakes
// throw LevelFileReader::Error "FILE:LINE:COLUMN: what".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetCatalog.h"

namespace OrcaWorks::TrailKnot::Content {

class AssetIndexReader {
public:
    // `contentDir` is the folder the asset paths are relative to.
    static std::vector<Platform::AssetLocation> Parse(std::string_view text, const std::string& fileName,
                                                      const std::filesystem::path& contentDir);
    // The index file's folder is the content folder.
    static std::vector<Platform::AssetLocation> Load(const std::filesystem::path& indexFile);
};

}  // namespace OrcaWorks::TrailKnot::Content
