/*
 * Turns a small JSON object into two web addresses, treating failures at two levels. A mistake in
 * one address is caught in ReadAddress, which warns and gives an empty string, so the other
 * address is still read. A mistake in the document as a whole leaves Parse as an exception; Load
 * catches it, warns and returns default settings.
 */
#include "content/ProductSettingsReader.h"

#include <array>

#include <nlohmann/json.hpp>

#include "content/ContentFile.h"
#include "content/ContentFileNode.h"
#include "content/LevelFileReader.h"
#include "platform/log/Log.h"
#include "platform/services/WebPage.h"

namespace OrcaWorks::TrailKnot::Content {

namespace {
// "comment" is listed among the fields but is not read into the settings.
constexpr std::array<ContentFileNode::FieldRule, 3> FIELDS{
    {{"privacyPolicyUrl", false}, {"storeReviewUrl", false}, {"comment", false}}};

// The address in the field, or empty with a warning when it is missing or not a web page.
std::string ReadAddress(const ContentFileNode::Fields& fields, const ContentFileNode& root, const char* field) {
    const std::string mistake = std::string("'") + field + "' must be an http or https address";
    try {
        // Fail leaves by exception, so the look-up below is reached only when the field is there.
        // The handler at the end of this function turns that exception into a warning.
        if (!fields.Has(field)) root.Fail(mistake + "; it is missing");
        const std::string address = fields[field].Text(mistake);
        if (!Platform::WebPage::IsWebAddress(address)) fields[field].Fail(mistake);
        return address;
    } catch (const LevelFileReader::Error& e) {
        Platform::Log::Warning(std::string("Product settings: ") + e.what() + "; that page is not opened.");
        return "";
    }
}
}  // namespace

Systems::ProductSettings ProductSettingsReader::Parse(std::string_view text, const std::string& fileName) {
    const ContentFileSource source(text, fileName);
    const nlohmann::json document = ContentFile::Parse(text, source);
    // Built before the object check so that a document of another kind, such as a list, can be
    // reported with its position.
    const ContentFileNode root(source, document, source.Positions().DocumentOffset());
    if (!document.is_object()) root.Fail("the product settings are one JSON object");
    const ContentFileNode::Fields fields = root.ReadFields(FIELDS, "");
    Systems::ProductSettings settings;
    settings.privacyPolicyUrl = ReadAddress(fields, root, "privacyPolicyUrl");
    settings.storeReviewUrl = ReadAddress(fields, root, "storeReviewUrl");
    return settings;
}

Systems::ProductSettings ProductSettingsReader::Load(const std::filesystem::path& path) {
    try {
        return Parse(ContentFile::Read(path), path.string());
    } catch (const LevelFileReader::Error& e) {
        Platform::Log::Warning(std::string("Product settings: ") + e.what() +
                               "; the privacy and review pages are not opened.");
        return {};
    }
}

}  // namespace OrcaWorks::TrailKnot::Content
