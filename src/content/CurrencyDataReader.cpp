/*
 * Turns one JSON object into a CurrencyData. Parse wraps the document in a node, has ReadFields
 * check the member names, then copies over the fields that are present, each checked for its kind
 * and range. Load reads a file and passes its text to Parse, with the path as the name used in
 * messages.
 */
#include "content/CurrencyDataReader.h"

#include <array>

#include <nlohmann/json.hpp>

#include "content/ContentFile.h"
#include "content/ContentFileNode.h"

namespace OrcaWorks::TrailKnot::Content {

namespace {
// Names are matched exactly as spelled here, so a change must be made in the lookups of Parse too.
// "comment" is accepted but not copied into the result, which lets a file carry a note.
constexpr std::array<ContentFileNode::FieldRule, 10> FIELDS{{{"key", true},
                                                             {"icon", false},
                                                             {"sound", false},
                                                             {"willAbbrivate", false},
                                                             {"willFormat", false},
                                                             {"specialFormat", false},
                                                             {"willTrackFlow", false},
                                                             {"currenyPerPoint", false},
                                                             {"maxAmount", false},
                                                             {"comment", false}}};

// Takes only the JSON literals true and false; 1 or "true" is refused at the value's own position.
bool ReadFlag(const ContentFileNode& node, const std::string& field) {
    if (!node.Value().is_boolean()) node.Fail("'" + field + "' must be true or false");
    return node.Value().get<bool>();
}
}  // namespace

Currencies::CurrencyData CurrencyDataReader::Parse(std::string_view text, const std::string& fileName) {
    // The nodes below point into source and document, so both are declared ahead of them and live
    // until Parse returns.
    const ContentFileSource source(text, fileName);
    const nlohmann::json document = ContentFile::Parse(text, source);
    const ContentFileNode root(source, document, source.Positions().DocumentOffset());
    if (!document.is_object()) root.Fail("a currency is one JSON object");
    const ContentFileNode::Fields fields = root.ReadFields(FIELDS, "");
    Currencies::CurrencyData data;
    // "key" is the one required field, so ReadFields has already refused a file without it and no
    // Has test is needed.
    data.key = fields["key"].Text("'key' must name the currency, like \"GOLD\"");
    // An empty string is still text, so it needs its own test.
    if (data.key.empty()) fields["key"].Fail("'key' must name the currency, like \"GOLD\"");
    if (fields.Has("icon")) data.icon = fields["icon"].Text("'icon' must name a picture");
    if (fields.Has("sound")) data.sound = fields["sound"].Text("'sound' must name a sound");
    if (fields.Has("willAbbrivate")) data.willAbbrivate = ReadFlag(fields["willAbbrivate"], "willAbbrivate");
    if (fields.Has("willFormat")) data.willFormat = ReadFlag(fields["willFormat"], "willFormat");
    if (fields.Has("specialFormat")) {
        data.specialFormat = fields["specialFormat"].Text("'specialFormat' must be text with a {0} for the number");
        // "{0} gold" passes and "gold" is refused, while an empty format is let through.
        if (!data.specialFormat.empty() && data.specialFormat.find("{0}") == std::string::npos)
            fields["specialFormat"].Fail("'specialFormat' must hold {0} where the number goes");
    }
    if (fields.Has("willTrackFlow")) data.willTrackFlow = ReadFlag(fields["willTrackFlow"], "willTrackFlow");
    if (fields.Has("currenyPerPoint"))
        data.currenyPerPoint =
            fields["currenyPerPoint"].Number(0.0f, 1e9f, "'currenyPerPoint' must be a number from 0 to 1e9");
    if (fields.Has("maxAmount"))
        data.maxAmount = static_cast<unsigned>(
            fields["maxAmount"].WholeNumber(0, 1000000000, "'maxAmount' must be a whole number from 0"));
    return data;
}

Currencies::CurrencyData CurrencyDataReader::Load(const std::filesystem::path& path) {
    return Parse(ContentFile::Read(path), path.string());
}

}  // namespace OrcaWorks::TrailKnot::Content
