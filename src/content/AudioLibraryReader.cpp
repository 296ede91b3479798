/*
 * Turns the audio folder's JSON list into a library of sounds and music, keeping whatever part of
 * it can be used. Load reads and parses the file and checks its top-level fields in one step; a
 * failure there gives an empty library. ReadList then walks one list, ReadEntry checks an entry
 * and loads its clip, and a callback from Load resolves the type name and appends the result.
 * Mistakes travel as LevelFileReader::Error and are caught where the smallest unusable piece can
 * be dropped: an entry, a list or the whole file.
 */
#include "content/AudioLibraryReader.h"

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/ContentFile.h"
#include "content/ContentFileNode.h"
#include "content/LevelFileReader.h"
#include "platform/audio/WavFile.h"
#include "platform/log/Log.h"

namespace OrcaWorks::TrailKnot::Content {

namespace {
using Platform::Log;

// ReadFields throws on a name that is not listed here, and at the top level that drops the whole
// file's content. "comment" is accepted but not read.
constexpr std::array<ContentFileNode::FieldRule, 4> LIST_FIELDS{
    {{"sounds", false}, {"music", false}, {"backgroundMusic", false}, {"comment", false}}};
// Both lists share these rules, so a sound may carry "loop" too: it is checked like the other
// fields but not passed to the Sound.
constexpr std::array<ContentFileNode::FieldRule, 6> ENTRY_FIELDS{
    {{"type", true}, {"name", true}, {"file", true}, {"volume", false}, {"pitch", false}, {"loop", false}}};

// The fields every entry has.
struct Entry {
    std::string type, name;
    std::shared_ptr<const Platform::AudioClip> clip;
    float volume = 0.75f, pitch = 1.0f;
    bool loop = true;
};

// The entry, with its clip when that loads; throws LevelFileReader::Error for an entry that cannot be used.
Entry ReadEntry(const ContentFileNode& item, const std::string& owner, const std::filesystem::path& directory) {
    if (!item.Value().is_object()) item.Fail(owner + " must be an object with \"type\", \"name\" and \"file\"");
    const ContentFileNode::Fields fields = item.ReadFields(ENTRY_FIELDS, owner);
    Entry entry;
    entry.type = fields["type"].Text("'type' must name a sound or music type");
    entry.name = fields["name"].Text("'name' must be a text");
    if (fields.Has("volume")) entry.volume = fields["volume"].Number(0.0f, 1.0f, "'volume' must be from 0 to 1");
    if (fields.Has("pitch")) entry.pitch = fields["pitch"].Number(0.1f, 3.0f, "'pitch' must be from 0.1 to 3");
    if (fields.Has("loop")) {
        if (!fields["loop"].Value().is_boolean()) fields["loop"].Fail("'loop' must be true or false");
        entry.loop = fields["loop"].Value().get<bool>();
    }
    const std::string file = fields["file"].Text("'file' must name a WAV file in the audio folder");
    // The file must sit directly in the audio folder. The explicit length 3 keeps the NUL among
    // the refused characters; read as a plain C string, the set would end before it. So
    // "sub/a.wav", ".." and an empty name fail here, before a path is built from them.
    if (file.empty() || file.find_first_of(std::string("/\\\0", 3)) != std::string::npos || file.starts_with("."))
        fields["file"].Fail("'file' must name a WAV file in the audio folder, not '" + file + "'");
    try {
        entry.clip = Platform::WavFile::Read((directory / file).string());
    } catch (const Platform::WavFile::Error& e) {
        // The entry is kept with a null clip, so its type and name still reach the library.
        Log::Warning(std::string(e.what()) + "; '" + entry.name + "' plays nothing.");
    }
    return entry;
}

// Each usable entry of the list under `key`; what cannot be used is a warning and left out.
template <typename Make>
void ReadList(const ContentFileNode::Fields& fields, const char* key, const std::filesystem::path& directory,
              Make make) {
    if (!fields.Has(key)) return;
    try {
        if (!fields[key].Value().is_array()) fields[key].Fail(std::string("'") + key + "' must be a list");
    } catch (const LevelFileReader::Error& e) {
        Log::Warning(std::string(e.what()) + "; it is ignored.");
        return;
    }
    const std::vector<ContentFileNode> items = fields[key].Elements();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Reading and `make` share one try per entry, so an unknown type found by the callback
        // drops that entry alone and the loop goes on.
        try {
            make(items[i], ReadEntry(items[i], std::string(key) + "[" + std::to_string(i) + "]", directory));
        } catch (const LevelFileReader::Error& e) {
            Log::Warning(std::string(e.what()) + "; the entry is left out.");
        }
    }
}
}  // namespace

Systems::AudioLibrary AudioLibraryReader::Load(const std::filesystem::path& directory) {
    Systems::AudioLibrary library;
    const std::filesystem::path path = directory / FILE_NAME;
    // The nodes in `fields` point into `document` and `source`, so these are declared outside the
    // try and live until Load returns.
    std::string text;
    std::optional<ContentFileSource> source;
    nlohmann::json document;
    std::optional<ContentFileNode::Fields> fields;
    try {
        text = ContentFile::Read(path);
        source.emplace(text, path.string());
        document = ContentFile::Parse(text, *source);
        const ContentFileNode root(*source, document, source->Positions().DocumentOffset());
        if (!document.is_object()) root.Fail("the sound list is one JSON object");
        fields = root.ReadFields(LIST_FIELDS, "");
    } catch (const LevelFileReader::Error& e) {
        Log::Warning("Sound list: " + std::string(e.what()) + "; the game goes on without sound.");
        return library;
    }
    ReadList(*fields, "sounds", directory, [&library](const ContentFileNode& item, const Entry& entry) {
        const auto type = Systems::AudioLibrary::SoundTypeNamed(entry.type);
        if (!type) item.Fail("unknown sound type '" + entry.type + "'");
        library.sounds.push_back(
            std::make_shared<Systems::Sound>(*type, entry.name, entry.clip, entry.volume, entry.pitch));
    });
    ReadList(*fields, "music", directory, [&library](const ContentFileNode& item, const Entry& entry) {
        const auto type = Systems::AudioLibrary::MusicTypeNamed(entry.type);
        if (!type) item.Fail("unknown music type '" + entry.type + "'");
        library.music.push_back(
            std::make_shared<Systems::Music>(*type, entry.name, entry.clip, entry.volume, entry.pitch, entry.loop));
    });
    if (fields->Has("backgroundMusic")) {
        try {
            // Stored as written; it is not looked up among the music entries read above.
            library.backgroundMusic = (*fields)["backgroundMusic"].Text("'backgroundMusic' must name a music entry");
        } catch (const LevelFileReader::Error& e) {
            Log::Warning(std::string(e.what()) + "; no music plays in the background.");
        }
    }
    return library;
}

}  // namespace OrcaWorks::TrailKnot::Content
