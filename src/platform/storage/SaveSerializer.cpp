/*
 * Converts a save dictionary to JSON or CBOR bytes and back through one tree of tagged values.
 * Writing wraps each value with Tagged, which uses Encoder for the value itself. Reading goes
 * through Parse, which checks the nesting depth before building the tree, and then DecodeValue
 * picks a decoder by the type tag. A `where` text travels down through the decoders so that an
 * error can name the entry and field at fault.
 */
#include "platform/storage/SaveSerializer.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/storage/TextExcerpt.h"

namespace OrcaWorks::Platform {

namespace {

// Ordered, so that a record's fields come back in the order they were written.
using Json = nlohmann::ordered_json;

// Encoder writes these three texts and DecodeDouble compares against them. Changing one would make
// doubles already saved under the old text unreadable.
constexpr const char* NotANumber = "NaN";
constexpr const char* PositiveInfinity = "Infinity";
constexpr const char* NegativeInfinity = "-Infinity";

// Declared ahead because the two call each other: Encoder tags the fields of a record, and Tagged
// visits its value with Encoder. As a template it takes both SaveValue and the narrower
// SaveScalar.
template <typename V>
Json Tagged(const V& value);

struct Encoder {
    Json operator()(int value) const { return value; }
    // Without this overload a bool would be promoted to int and true written as 1, which
    // DecodeScalar refuses under a bool tag.
    Json operator()(bool value) const { return value; }
    Json operator()(double value) const {
        // The JSON writer would turn a double that is not finite into null, losing which of the
        // three it was.
        if (std::isnan(value)) return NotANumber;
        if (std::isinf(value)) return value > 0 ? PositiveInfinity : NegativeInfinity;
        return value;
    }
    Json operator()(const std::string& value) const { return value; }
    Json operator()(const SaveStack& value) const { return value; }
    Json operator()(const SaveRecord& record) const {
        Json fields = Json::object();
        for (const auto& [name, value] : record.Fields()) fields[name] = Tagged(value);
        return Json{{"name", record.Type()}, {"fields", std::move(fields)}};
    }
};

template <typename V>
Json Tagged(const V& value) {
    // The tag comes from the variant, not from the encoded value, so a NaN still reads {"type":
    // "double", "value": "NaN"}.
    return Json{{"type", std::string(SaveTypeNameOf(value))}, {"value", std::visit(Encoder{}, value)}};
}

// A value as an error quotes it: scalars whole, texts cut short, containers by their size only.
std::string Quote(const Json& value) {
    if (value.is_string()) return "\"" + TextExcerpt(value.get_ref<const std::string&>()) + "\"";
    if (value.is_array()) return "a list of " + std::to_string(value.size()) + " entries";
    if (value.is_object()) return "an object of " + std::to_string(value.size()) + " entries";
    if (value.is_binary()) return "binary data of " + std::to_string(value.get_binary().size()) + " bytes";
    // Only null, booleans and numbers get this far, so the dump is short.
    return value.dump();
}

std::string EntryName(const std::string& key) { return "entry \"" + TextExcerpt(key) + "\""; }

// Being noreturn, it can end a decoder that has no value to return.
[[noreturn]] void Corrupt(const std::string& where, const std::string& problem) {
    throw std::runtime_error("Save data is corrupt: " + where + ": " + problem);
}

// The reference points into `object`, which must outlive it.
const Json& Member(const Json& object, const char* name, const std::string& where) {
    if (!object.is_object()) Corrupt(where, "expected an object");
    const auto member = object.find(name);
    if (member == object.end()) Corrupt(where, std::string("missing \"") + name + "\"");
    return *member;
}

std::string Text(const Json& object, const char* name, const std::string& where) {
    const Json& value = Member(object, name, where);
    if (!value.is_string()) Corrupt(where, std::string("\"") + name + "\" is not a text");
    return value.get<std::string>();
}

// The parser stores whole numbers without a minus sign as unsigned, so both kinds are handled,
// each compared in its own 64-bit type before narrowing. 2147483648 is one above INT_MAX and falls
// through to the error, -5 takes the second branch, and 3.0 is a floating-point number and is
// refused.
int DecodeInt(const Json& value, const std::string& where) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
    }
    Corrupt(where, "the value is not an int: " + Quote(value));
}

double DecodeDouble(const Json& value, const std::string& where) {
    // Whole numbers are accepted too, so a file edited by hand to hold 120 instead of 120.0 still
    // loads.
    if (value.is_number()) return value.get<double>();
    if (value == NotANumber) return std::nan("");
    if (value == PositiveInfinity) return HUGE_VAL;
    if (value == NegativeInfinity) return -HUGE_VAL;
    Corrupt(where, "the value is not a double: " + Quote(value));
}

// Null when `type` is not the tag of a scalar type.
std::optional<SaveScalar> DecodeScalar(const std::string& type, const Json& value, const std::string& where) {
    // A known tag with an unfitting value throws; only an unknown tag gives null. That lets
    // DecodeValue go on to try stack and record, while DecodeRecord turns the same null into an
    // error.
    if (type == SaveTypeName<int>::value) return DecodeInt(value, where);
    if (type == SaveTypeName<double>::value) return DecodeDouble(value, where);
    if (type == SaveTypeName<bool>::value) {
        if (!value.is_boolean()) Corrupt(where, "the value is not a bool: " + Quote(value));
        return value.get<bool>();
    }
    if (type == SaveTypeName<std::string>::value) {
        if (!value.is_string()) Corrupt(where, "the value is not a text: " + Quote(value));
        return value.get<std::string>();
    }
    return std::nullopt;
}

// One entry that is not a text fails the whole stack, since leaving it out would shift the entries
// above it.
SaveStack DecodeStack(const Json& value, const std::string& where) {
    if (!value.is_array()) Corrupt(where, "the value is not a list of class names");
    SaveStack stack;
    for (const Json& name : value) {
        if (!name.is_string()) Corrupt(where, "the stack holds a non-text entry: " + Quote(name));
        stack.push_back(name.get<std::string>());
    }
    return stack;
}

SaveRecord DecodeRecord(const Json& value, const std::string& where) {
    SaveRecord record(Text(value, "name", where));
    const Json& fields = Member(value, "fields", where);
    if (!fields.is_object()) Corrupt(where, "\"fields\" is not an object");
    for (const auto& [name, field] : fields.items()) {
        // Adds the field to the location, giving for example: entry "Orca.Score.Scores", field
        // "FinalScore".
        const std::string fieldWhere = where + ", field \"" + TextExcerpt(name) + "\"";
        const std::string type = Text(field, "type", fieldWhere);
        auto scalar = DecodeScalar(type, Member(field, "value", fieldWhere), fieldWhere);
        // Fields hold scalars only, so a stack or a record inside a record ends here.
        if (!scalar) Corrupt(fieldWhere, "type \"" + TextExcerpt(type) + "\" cannot be a record field");
        record.Set(name, std::move(*scalar));
    }
    return record;
}

SaveValue DecodeValue(const Json& entry, const std::string& where) {
    const std::string type = Text(entry, "type", where);
    const Json& value = Member(entry, "value", where);
    // SaveScalar and SaveValue are different variants, so the held alternative is unpacked and
    // wrapped again. Its type is kept: an int arrives as an int.
    if (auto scalar = DecodeScalar(type, value, where))
        return std::visit(
            [](auto&& alternative) -> SaveValue { return std::forward<decltype(alternative)>(alternative); },
            std::move(*scalar));
    if (type == SaveTypeName<SaveStack>::value) return DecodeStack(value, where);
    if (type == SaveTypeName<SaveRecord>::value) return DecodeRecord(value, where);
    Corrupt(where, "unknown type \"" + TextExcerpt(type) + "\"");
}

// An enum can carry any number cast to it. Parse and Serialize test only for Binary, so without
// this check an unknown value would be handled as JSON.
void RequireKnown(SaveFormat format) {
    if (format != SaveFormat::Binary && format != SaveFormat::JSON)
        throw std::invalid_argument("Unknown save format " + std::to_string(static_cast<int>(format)));
}

// Walks the bytes without building anything and stops at the first container nested too deep, so that
// neither the parser nor the tree it builds can recurse without bound.
class DepthCheck : public nlohmann::json_sax<Json> {
public:
    bool TooDeep() const { return tooDeep; }

    // In these callbacks true means go on; scalars and keys never change the depth.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    // Syntax errors are reported by the real parse that follows.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // Returning false stops the parser, so no later container can reset `tooDeep`. The outermost
    // object counts as level 1: with a limit of 32, the 32nd nested container is accepted and the
    // 33rd stops the walk.
    bool Enter() {
        tooDeep = ++depth > SaveSerializer::MaxDepth;
        return !tooDeep;
    }
    bool Leave() {
        --depth;
        return true;
    }

    std::size_t depth = 0;
    bool tooDeep = false;
};

Json Parse(const std::vector<std::uint8_t>& bytes, SaveFormat format) {
    RequireKnown(format);
    const bool binary = format == SaveFormat::Binary;
    try {
        DepthCheck depth;
        // The result is ignored because false can mean either a syntax error or too much depth.
        // TooDeep tells them apart, and for a syntax error the parse below throws with the
        // details.
        Json::sax_parse(bytes, &depth,
                        binary ? nlohmann::json::input_format_t::cbor : nlohmann::json::input_format_t::json, true);
        if (depth.TooDeep())
            throw std::runtime_error("Save data is corrupt: it nests deeper than " +
                                     std::to_string(SaveSerializer::MaxDepth) + " levels");
        if (binary) return Json::from_cbor(bytes);
        return Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::exception& e) {
        // The parser's message quotes the token it stopped at, which can be as long as the file.
        throw std::runtime_error(
            std::string(binary ? "Save data is not valid binary data: " : "Save data is not valid JSON: ") +
            TextExcerpt(e.what(), 200));
    }
}

}  // namespace

std::vector<std::uint8_t> SaveSerializer::Serialize(const SaveDictionary& dictionary, SaveFormat format) {
    RequireKnown(format);
    Json document = Json::object();
    // The map is walked in key order and the tree keeps insertion order, so equal dictionaries
    // give their entries in the same order.
    for (const auto& [key, value] : dictionary) document[key] = Tagged(value);
    // CBOR output does not check texts for UTF-8, whereas dump below throws on invalid ones; hence
    // the try around the JSON form only.
    if (format == SaveFormat::Binary) return Json::to_cbor(document);
    try {
        const std::string text = document.dump(2);
        return {text.begin(), text.end()};
    } catch (const Json::exception& e) {
        throw std::runtime_error(std::string("Cannot write save data as JSON: ") + e.what());
    }
}

// The strict read is the tolerant one plus a check: the first entry skipped, in file order,
// becomes the error.
SaveDictionary SaveSerializer::Deserialize(const std::vector<std::uint8_t>& bytes, SaveFormat format) {
    Reading reading = DeserializeReadableEntries(bytes, format);
    if (!reading.skippedEntries.empty()) throw std::runtime_error(reading.skippedEntries.front());
    // A member of a local is not moved on return by itself; without std::move the whole map would
    // be copied.
    return std::move(reading.dictionary);
}

SaveSerializer::Reading SaveSerializer::DeserializeReadableEntries(const std::vector<std::uint8_t>& bytes,
                                                                   SaveFormat format) {
    const Json document = Parse(bytes, format);
    // Thrown outside the loop's try, so a wrong top level reaches the caller instead of counting
    // as a skipped entry.
    if (!document.is_object()) Corrupt("the top level", "expected an object of entries");
    Reading reading;
    for (const auto& [key, entry] : document.items()) {
        // The try covers a single entry, so one failure does not end the loop. Of three entries,
        // one tagged int but holding "abc", two land in the dictionary and one message is added.
        // DecodeValue throws before emplace runs, so nothing half-read is stored.
        try {
            reading.dictionary.emplace(key, DecodeValue(entry, EntryName(key)));
        } catch (const std::runtime_error& e) {
            reading.skippedEntries.emplace_back(e.what());
        }
    }
    return reading;
}

}  // namespace OrcaWorks::Platform
