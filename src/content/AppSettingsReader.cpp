/*
 * Turns the JSON text of the settings file into an AppSettings value. Parse checks that the
 * document is one object, reads its fields through the rule table, and overwrites a default only
 * where a field is present. Named choices go through ReadChoice, which maps a text to its enum
 * value. A mistake ends the read by throwing, so a caller gets complete settings or none.
 */
#include "content/AppSettingsReader.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/ContentFile.h"
#include "content/ContentFileNode.h"

namespace OrcaWorks::TrailKnot::Content {

namespace {
// The flag beside each name says whether the field is required; none is here, so each read below
// is guarded by Has.
constexpr std::array<ContentFileNode::FieldRule, 4> FIELDS{
    {{"qualityLevel", false}, {"saveFormat", false}, {"logFilterType", false}, {"targetFrameRate", false}}};

// Looks the text up in a short table by exact comparison, so "High" matches but "high" does not.
// One message serves both a value that is no text and a text outside the table.
template <typename T, std::size_t N>
T ReadChoice(const ContentFileNode& node, const std::array<std::pair<const char*, T>, N>& choices,
             const std::string& mistake) {
    const std::string name = node.Text(mistake);
    for (const auto& [choice, value] : choices)
        if (name == choice) return value;
    // Fail throws, which is why no value is returned after it.
    node.Fail(mistake);
}
}  // namespace

Systems::AppSettings AppSettingsReader::Parse(std::string_view text, const std::string& fileName) {
    const ContentFileSource source(text, fileName);
    const nlohmann::json document = ContentFile::Parse(text, source);
    // The root node starts at the document's own offset, so a mistake about the whole file is
    // reported where its JSON begins.
    const ContentFileNode root(source, document, source.Positions().DocumentOffset());
    if (!document.is_object()) root.Fail("the settings file is one JSON object");
    const ContentFileNode::Fields fields = root.ReadFields(FIELDS, "");
    // Starts with the defaults, so an empty object yields them unchanged.
    Systems::AppSettings settings;
    if (fields.Has("qualityLevel")) {
        constexpr std::array<std::pair<const char*, Systems::AppQuality>, 3> QUALITIES{
            {{"Low", Systems::AppQuality::Low},
             {"Medium", Systems::AppQuality::Medium},
             {"High", Systems::AppQuality::High}}};
        settings.qualityLevel =
            ReadChoice(fields["qualityLevel"], QUALITIES, "'qualityLevel' must be \"Low\", \"Medium\" or \"High\"");
    }
    if (fields.Has("saveFormat")) {
        constexpr std::array<std::pair<const char*, Platform::SaveFormat>, 2> FORMATS{
            {{"Binary", Platform::SaveFormat::Binary}, {"JSON", Platform::SaveFormat::JSON}}};
        settings.saveFormat = ReadChoice(fields["saveFormat"], FORMATS, "'saveFormat' must be \"Binary\" or \"JSON\"");
    }
    if (fields.Has("logFilterType")) {
        constexpr std::array<std::pair<const char*, Platform::LogLevel>, 4> LEVELS{
            {{"Information", Platform::LogLevel::Information},
             {"Warning", Platform::LogLevel::Warning},
             {"Error", Platform::LogLevel::Error},
             {"None", Platform::LogLevel::None}}};
        settings.logFilterType =
            ReadChoice(fields["logFilterType"], LEVELS,
                       "'logFilterType' must be \"Information\", \"Warning\", \"Error\" or \"None\"");
    }
    // Both bounds are included: 1 and 240 are accepted, 0 and 241 are not.
    if (fields.Has("targetFrameRate"))
        settings.targetFrameRate =
            fields["targetFrameRate"].WholeNumber(1, 240, "'targetFrameRate' must be a whole number from 1 to 240");
    return settings;
}

Systems::AppSettings AppSettingsReader::Load(const std::filesystem::path& path) {
    return Parse(ContentFile::Read(path), path.string());
}

}  // namespace OrcaWorks::TrailKnot::Content
