// Reading the JSON files of the content folder with located complaints ("FILE:LINE:COLUMN: what").
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "content/ContentFileNode.h"
#include "platform/math/Color.h"
#include "platform/storage/InputFile.h"

namespace OrcaWorks::TrailKnot::Content::ContentFile {

// The file's bytes, bounded as every input file is; throws LevelFileReader::Error "PATH: why it cannot be used".
// The game's own content is a regular file; a file the user names may be a device or a pipe (/dev/stdin).
std::string Read(const std::filesystem::path& path,
                 Platform::InputFile::Accept accept = Platform::InputFile::Accept::RegularFile);
// The document in `text`; a syntax error, a NUL, deep nesting or an out-of-range number fails at its spot in `source`.
nlohmann::json Parse(std::string_view text, const ContentFileSource& source);
// "#rrggbb", or with `allowAlpha` also "#rrggbbaa"; none for anything else.
std::optional<Platform::Color> ParseColor(const std::string& text, bool allowAlpha);

}  // namespace OrcaWorks::TrailKnot::Content::ContentFile
