/*
 * Layers configuration files over built-in defaults. Load starts from default values and applies
 * the shipped file, then the override, so the later file wins for a key both contain. Apply works
 * on a copy and writes it back at the end, which makes a file count as a whole or not at all.
 * LoadFor only finds the two paths and passes them to Load.
 */
#include "content/RemoteConfigurationReader.h"

#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "content/ContentFile.h"
#include "content/ContentFileNode.h"
#include "content/LevelFileReader.h"
#include "platform/log/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/FileSystem.h"

namespace OrcaWorks::TrailKnot::Content {

namespace {
using Platform::InputFile;
using Platform::Log;

// `values` with those of the file over them; the file's values are taken only when all of them can be used.
void Apply(const std::filesystem::path& path, InputFile::Accept accept, Systems::RemoteConfigurationValues& values) {
    const std::string text = ContentFile::Read(path, accept);
    const ContentFileSource source(text, path.string());
    const nlohmann::json document = ContentFile::Parse(text, source);
    const ContentFileNode root(source, document, source.Positions().DocumentOffset());
    if (!document.is_object()) root.Fail("the remote configuration is one JSON object");
    // Starts from the values so far, so a key this file leaves out keeps what an earlier file or
    // the default gave it.
    Systems::RemoteConfigurationValues read = values;
    // Goes through the members by their positions in the text, not through `document`, because the
    // value's offset is needed to locate a mistake.
    for (const ContentFileText::Member& member : source.Positions().Members(source.Positions().DocumentOffset())) {
        if (member.name != "RateUsLevel") continue;
        constexpr int MAX_LEVEL = std::numeric_limits<int>::max();
        // The upper limit is the largest int, so an accepted number fits the field; 0 and negative
        // numbers are refused.
        read.RateUsLevel =
            ContentFileNode(source, document.at(member.name), member.valueOffset)
                .WholeNumber(1, MAX_LEVEL,
                             "'RateUsLevel' must be a whole number from 1 to " + std::to_string(MAX_LEVEL));
    }
    // Reached only if nothing above threw, so a refused value leaves `values` untouched.
    values = read;
}
}  // namespace

Systems::RemoteConfigurationValues RemoteConfigurationReader::Load(
    const std::filesystem::path& shippedPath, const std::optional<std::filesystem::path>& overridePath) {
    Systems::RemoteConfigurationValues values;
    // Catches per file, so a bad shipped file does not keep the override from being applied. With
    // 5 shipped, an override of 2 gives 2, while an override of 0 gives a warning and leaves 5.
    const auto applyFile = [&values](const std::filesystem::path& path, InputFile::Accept accept) {
        try {
            Apply(path, accept, values);
        } catch (const LevelFileReader::Error& e) {
            Log::Warning(std::string("Remote configuration: ") + e.what() + "; the file is ignored.");
        }
    };
    applyFile(shippedPath, InputFile::Accept::RegularFile);
    // The override is the data directory's own file: nothing that stands in for it elsewhere is read.
    if (overridePath && Platform::FileSystem::Exists(overridePath->string()))
        applyFile(*overridePath, InputFile::Accept::RegularFileNoLink);
    return values;
}

Systems::RemoteConfigurationValues RemoteConfigurationReader::LoadFor(const std::filesystem::path& contentDir) {
    std::optional<std::filesystem::path> overridePath;
    try {
        // If this throws, `overridePath` stays empty and Load uses the shipped file alone.
        overridePath = std::filesystem::path(Platform::DataDirectory::Get()) / OVERRIDE_FILE_NAME;
    } catch (const std::runtime_error& e) {
        Log::Warning(std::string("Remote configuration: no data directory (") + e.what() + "); no override is read.");
    }
    return Load(contentDir / SHIPPED_FILE_NAME, overridePath);
}

}  // namespace OrcaWorks::TrailKnot::Content
