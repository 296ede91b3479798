// A small named record of typed fields, the saved form of a game's own structs (e.g. its scores).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/storage/SaveTypeName.h"

namespace OrcaWorks::Platform {

// The types a record field can hold.
using SaveScalar = std::variant<int, bool, double, std::string>;

class SaveRecord {
public:
    using Field = std::pair<std::string, SaveScalar>;

    // `type` names the record's kind (e.g. "SavedScores") so a reader can refuse a record of another kind.
    explicit SaveRecord(std::string type_) : type(std::move(type_)) {}

    const std::string& Type() const { return type; }
    // In the order the fields were first set; names are unique.
    const std::vector<Field>& Fields() const { return fields; }

    // Replaces the value of an existing field in place, or appends a new field.
    void Set(std::string_view name, SaveScalar value);
    // The field's value, or null when the record has no such field.
    const SaveScalar* Find(std::string_view name) const;

    // The field's value as T; throws std::runtime_error when the field is missing or holds another type.
    template <typename T>
    T Get(std::string_view name) const {
        const SaveScalar& value = Require(name);
        if (const T* stored = std::get_if<T>(&value)) return *stored;
        throw WrongType(name, SaveTypeName<T>::value, SaveTypeNameOf(value));
    }

    // Throws std::runtime_error naming both kinds when this record is not of kind `expected`.
    void ExpectType(std::string_view expected) const;

    bool operator==(const SaveRecord&) const = default;

private:
    const SaveScalar& Require(std::string_view name) const;
    std::runtime_error WrongType(std::string_view name, std::string_view expected, std::string_view actual) const;

    std::string type;
    std::vector<Field> fields;
};

}  // namespace OrcaWorks::Platform
