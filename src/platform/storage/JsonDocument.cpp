#include "platform/storage/JsonDocument.h"

#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/storage/InputFile.h"

namespace OrcaWorks::Platform {

namespace {

using Json = nlohmann::json;

// The first byte where brackets nest deeper than `maxDepth`, strings skipped, or npos.
std::size_t TooDeepAt(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\') {
                ++at;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return at;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

// The parser's message without its id and, for syntax errors, without its own location.
std::string Detail(const std::string& message) {
    const std::size_t idEnd = message.find("] ");
    std::string detail = idEnd == std::string::npos ? message : message.substr(idEnd + 2);
    const std::size_t column = detail.find("column ");
    const std::size_t after = column == std::string::npos ? std::string::npos : detail.find(": ", column);
    return after == std::string::npos ? detail : detail.substr(after + 2);
}

// Builds the document as the library does, but keeps the first error with its place instead of throwing it:
// the library throws a different exception for an out-of-range number than for a syntax error.
class LocatingBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit LocatingBuilder(Json& document) : json_sax_dom_parser(document, false) {}

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        // A syntax error is at the byte the parser stopped at, counted from 1; a number out of range is the token
        // just read.
        const std::size_t stop = position > 0 ? position - 1 : 0;
        const bool wholeToken = std::is_same_v<Exception, nlohmann::json::out_of_range> && token.size() <= position;
        if (!mistake)
            mistake = JsonDocument::Mistake{wholeToken ? position - token.size() : stop, Detail(error.what())};
        return json_sax_dom_parser::parse_error(position, token, error);
    }

    std::optional<JsonDocument::Mistake> mistake;
};

}  // namespace

std::optional<JsonDocument::Mistake> JsonDocument::Parse(std::string_view text, Json& document) {
    if (const std::size_t nul = InputFile::NulOffset(text); nul != std::string_view::npos)
        return Mistake{nul, "a NUL byte; the file must be text"};
    if (const std::size_t deep = TooDeepAt(text, MAX_DEPTH); deep != std::string_view::npos)
        return Mistake{deep, "nested deeper than " + std::to_string(MAX_DEPTH) + " levels"};
    LocatingBuilder builder(document);
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    if (builder.mistake) return builder.mistake;
    if (!parsed) return Mistake{0, "not valid JSON"};
    return std::nullopt;
}

}  // namespace OrcaWorks::Platform
