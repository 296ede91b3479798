/*
 * Reads the asset index, a JSON object with optional lists of assets and scenes, into one flat
 * list of asset locations. Parse checks every entry against the field rules of its list, holds
 * asset paths to the content folder, and refuses a key that was already used. Load supplies the
 * file's text and takes the folder holding the index as the content folder. The first mistake
 * throws, so no partial list is returned.
 */
#include "content/AssetIndexReader.h"

#include <algorithm>
#include <array>
#include <set>

#include <nlohmann/json.hpp>

#include "content/ContentFile.h"
#include "content/ContentFileNode.h"
#include "platform/storage/TextExcerpt.h"

namespace OrcaWorks::TrailKnot::Content {

namespace {
// 'comment' is listed so that an index may carry a note; Parse never reads it.
constexpr std::array<ContentFileNode::FieldRule, 3> INDEX_FIELDS{
    {{"assets", false}, {"scenes", false}, {"comment", false}}};
// Required fields are marked true and may be read without asking Has first; 'labels' may not.
constexpr std::array<ContentFileNode::FieldRule, 4> ASSET_FIELDS{
    {{"key", true}, {"path", true}, {"type", true}, {"labels", false}}};
constexpr std::array<ContentFileNode::FieldRule, 2> SCENE_FIELDS{{{"key", true}, {"path", true}}};

std::string NonEmptyText(const ContentFileNode& node, const std::string& field) {
    // The same message covers a value of the wrong kind and an empty text.
    const std::string mistake = "'" + field + "' must be a non-empty text";
    std::string text = node.Text(mistake);
    if (text.empty()) node.Fail(mistake);
    return text;
}

// Whether `path` stays inside `folder`, links resolved: the index never makes the game read elsewhere.
bool Inside(const std::filesystem::path& folder, const std::filesystem::path& path) {
    std::error_code error;
    // weakly_canonical resolves links in the part of the path that exists and accepts a missing
    // remainder, so a file not there yet can still be judged. An error counts as not inside.
    const std::filesystem::path base = std::filesystem::weakly_canonical(folder, error);
    if (error) return false;
    const std::filesystem::path full = std::filesystem::weakly_canonical(base / path, error);
    if (error) return false;
    // Compares whole path components, not characters. With base /game/content, the path
    // /game/content/a.png uses up the base and leaves a.png, so it passes; /game/content2/a.png
    // differs at the second name and fails. The folder itself leaves nothing over and fails too.
    const auto [end, rest] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    return end == base.end() && rest != full.end();
}

std::string AssetPath(const ContentFileNode& node, const std::filesystem::path& contentDir) {
    const std::string text = NonEmptyText(node, "path");
    const std::filesystem::path path(text);
    // A NUL would cut the name short in system calls that take C strings. On Windows "C:a.png"
    // counts as relative although it names a drive, hence the root name test. Any ".." is refused,
    // even in "a/../b.png", which would resolve inside the folder.
    const bool plain = text.find('\0') == std::string::npos && path.is_relative() && !path.has_root_name() &&
                       std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
    if (!plain || !Inside(contentDir, path))
        node.Fail("'path' must name a file inside the content folder, not '" + Platform::TextExcerpt(text) + "'");
    // The path is returned as written in the index, neither resolved nor joined to the folder.
    return text;
}

// An empty list is accepted, and so is an empty text as a label.
std::vector<std::string> Labels(const ContentFileNode& node) {
    const std::string mistake = "'labels' must be a list of texts";
    if (!node.Value().is_array()) node.Fail(mistake);
    std::vector<std::string> labels;
    for (const ContentFileNode& label : node.Elements()) labels.push_back(label.Text(mistake));
    return labels;
}
}  // namespace

std::vector<Platform::AssetLocation> AssetIndexReader::Parse(std::string_view text, const std::string& fileName,
                                                             const std::filesystem::path& contentDir) {
    const ContentFileSource source(text, fileName);
    const nlohmann::json document = ContentFile::Parse(text, source);
    const ContentFileNode root(source, document, source.Positions().DocumentOffset());
    if (!document.is_object()) root.Fail("the asset index is one JSON object with 'assets' and 'scenes'");
    const ContentFileNode::Fields fields = root.ReadFields(INDEX_FIELDS, "");
    std::vector<Platform::AssetLocation> locations;
    // One set serves both lists, so a scene cannot reuse an asset's key either.
    std::set<std::string> keys;
    // Assets come before scenes in the result, each in file order, whichever list the file gives
    // first.
    for (const char* list : {"assets", "scenes"}) {
        if (!fields.Has(list)) continue;
        const ContentFileNode& entries = fields[list];
        if (!entries.Value().is_array()) entries.Fail("'" + std::string(list) + "' must be a list");
        const bool scenes = std::string(list) == "scenes";
        const std::vector<ContentFileNode> elements = entries.Elements();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            // Names the entry in messages by its zero-based place, so the third asset is
            // "assets[2]".
            const std::string owner = std::string(list) + "[" + std::to_string(i) + "]";
            if (!elements[i].Value().is_object()) elements[i].Fail(owner + " must be an object");
            // Scene entries have their own rules, without 'type' or 'labels'; the type is filled
            // in below.
            const ContentFileNode::Fields entry =
                scenes ? elements[i].ReadFields(SCENE_FIELDS, owner) : elements[i].ReadFields(ASSET_FIELDS, owner);
            Platform::AssetLocation location;
            location.key = NonEmptyText(entry["key"], "key");
            // A scene's path names a scene of the build, not a file.
            location.path = scenes ? NonEmptyText(entry["path"], "path") : AssetPath(entry["path"], contentDir);
            location.type = scenes ? Platform::AssetCatalog::SCENE_TYPE : NonEmptyText(entry["type"], "type");
            if (entry.Has("labels")) location.labels = Labels(entry["labels"]);
            // insert reports false for a key already present, so the mistake is placed at the
            // later of the two entries.
            if (!keys.insert(location.key).second)
                entry["key"].Fail("the key '" + Platform::TextExcerpt(location.key) + "' is given twice");
            locations.push_back(std::move(location));
        }
    }
    return locations;
}

std::vector<Platform::AssetLocation> AssetIndexReader::Load(const std::filesystem::path& indexFile) {
    return Parse(ContentFile::Read(indexFile), indexFile.string(), indexFile.parent_path());
}

}  // namespace OrcaWorks::TrailKnot::Content
