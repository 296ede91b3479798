#include "platform/storage/SaveSerializer.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace OrcaWorks::Platform {

namespace {

// Ordered, so that a record's fields come back in the order they were written.
using Json = nlohmann::ordered_json;

constexpr const char* NotANumber = "NaN";
constexpr const char* PositiveInfinity = "Infinity";
constexpr const char* NegativeInfinity = "-Infinity";

template <typename V>
Json Tagged(const V& value);

struct Encoder {
    Json operator()(int value) const { return value; }
    Json operator()(bool value) const { return value; }
    Json operator()(double value) const {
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
    return Json{{"type", std::string(SaveTypeNameOf(value))}, {"value", std::visit(Encoder{}, value)}};
}

[[noreturn]] void Corrupt(const std::string& where, const std::string& problem) {
    throw std::runtime_error("Save data is corrupt: " + where + ": " + problem);
}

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

int DecodeInt(const Json& value, const std::string& where) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
    }
    Corrupt(where, "the value is not an int: " + value.dump());
}

double DecodeDouble(const Json& value, const std::string& where) {
    if (value.is_number()) return value.get<double>();
    if (value == NotANumber) return std::nan("");
    if (value == PositiveInfinity) return HUGE_VAL;
    if (value == NegativeInfinity) return -HUGE_VAL;
    Corrupt(where, "the value is not a double: " + value.dump());
}

// Null when `type` is not the tag of a scalar type.
std::optional<SaveScalar> DecodeScalar(const std::string& type, const Json& value, const std::string& where) {
    if (type == SaveTypeName<int>::value) return DecodeInt(value, where);
    if (type == SaveTypeName<double>::value) return DecodeDouble(value, where);
    if (type == SaveTypeName<bool>::value) {
        if (!value.is_boolean()) Corrupt(where, "the value is not a bool: " + value.dump());
        return value.get<bool>();
    }
    if (type == SaveTypeName<std::string>::value) {
        if (!value.is_string()) Corrupt(where, "the value is not a text: " + value.dump());
        return value.get<std::string>();
    }
    return std::nullopt;
}

SaveStack DecodeStack(const Json& value, const std::string& where) {
    if (!value.is_array()) Corrupt(where, "the value is not a list of class names");
    SaveStack stack;
    for (const Json& name : value) {
        if (!name.is_string()) Corrupt(where, "the stack holds a non-text entry: " + name.dump());
        stack.push_back(name.get<std::string>());
    }
    return stack;
}

SaveRecord DecodeRecord(const Json& value, const std::string& where) {
    SaveRecord record(Text(value, "name", where));
    const Json& fields = Member(value, "fields", where);
    if (!fields.is_object()) Corrupt(where, "\"fields\" is not an object");
    for (const auto& [name, field] : fields.items()) {
        const std::string fieldWhere = where + ", field \"" + name + "\"";
        const std::string type = Text(field, "type", fieldWhere);
        auto scalar = DecodeScalar(type, Member(field, "value", fieldWhere), fieldWhere);
        if (!scalar) Corrupt(fieldWhere, "type \"" + type + "\" cannot be a record field");
        record.Set(name, std::move(*scalar));
    }
    return record;
}

SaveValue DecodeValue(const Json& entry, const std::string& where) {
    const std::string type = Text(entry, "type", where);
    const Json& value = Member(entry, "value", where);
    if (auto scalar = DecodeScalar(type, value, where))
        return std::visit([](auto&& alternative) -> SaveValue { return std::move(alternative); },
                          std::move(*scalar));
    if (type == SaveTypeName<SaveStack>::value) return DecodeStack(value, where);
    if (type == SaveTypeName<SaveRecord>::value) return DecodeRecord(value, where);
    Corrupt(where, "unknown type \"" + type + "\"");
}

void RequireKnown(SaveFormat format) {
    if (format != SaveFormat::Binary && format != SaveFormat::JSON)
        throw std::invalid_argument("Unknown save format " + std::to_string(static_cast<int>(format)));
}

Json Parse(const std::vector<std::uint8_t>& bytes, SaveFormat format) {
    RequireKnown(format);
    try {
        if (format == SaveFormat::Binary) return Json::from_cbor(bytes);
        return Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::exception& e) {
        throw std::runtime_error(std::string(format == SaveFormat::Binary ? "Save data is not valid binary data: "
                                                                          : "Save data is not valid JSON: ") +
                                 e.what());
    }
}

}  // namespace

std::vector<std::uint8_t> SaveSerializer::Serialize(const SaveDictionary& dictionary, SaveFormat format) {
    RequireKnown(format);
    Json document = Json::object();
    for (const auto& [key, value] : dictionary) document[key] = Tagged(value);
    if (format == SaveFormat::Binary) return Json::to_cbor(document);
    try {
        const std::string text = document.dump(2);
        return {text.begin(), text.end()};
    } catch (const Json::exception& e) {
        throw std::runtime_error(std::string("Cannot write save data as JSON: ") + e.what());
    }
}

SaveDictionary SaveSerializer::Deserialize(const std::vector<std::uint8_t>& bytes, SaveFormat format) {
    const Json document = Parse(bytes, format);
    if (!document.is_object()) Corrupt("the top level", "expected an object of entries");
    SaveDictionary dictionary;
    for (const auto& [key, entry] : document.items())
        dictionary.emplace(key, DecodeValue(entry, "entry \"" + key + "\""));
    return dictionary;
}

}  // namespace OrcaWorks::Platform
