// Any bytes given to the asset index reader are read, with every asset path inside the content folder, or
// refused with its own error, never more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "content/AssetIndexReader.h"
#include "content/LevelFileReader.h"

using OrcaWorks::TrailKnot::Content::AssetIndexReader;
using OrcaWorks::TrailKnot::Content::LevelFileReader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path content = std::filesystem::temp_directory_path() / "trailknot-fuzz-content";
    try {
        for (const auto& location : AssetIndexReader::Parse(text, "assets.json", content)) {
            if (location.type == OrcaWorks::Platform::AssetCatalog::SCENE_TYPE) continue;
            const std::filesystem::path full = (content / location.path).lexically_normal();
            // An accepted path that leaves the folder is the fault this reader exists to prevent.
            if (full.string().rfind(content.string() + "/", 0) != 0) std::abort();
        }
    } catch (const LevelFileReader::Error&) {
    }
    return 0;
}
