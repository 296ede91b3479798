/*
 * Stores a record's fields in a vector and looks them up by name with a linear search. Set and
 * Find do the searching; Require builds on Find and turns a missing field into an exception for
 * the typed Get in the header.
 */
#include "platform/storage/SaveRecord.h"

#include <algorithm>

namespace OrcaWorks::Platform {

// Setting A, B and then A again leaves the order A, B with the new value in A.
void SaveRecord::Set(std::string_view name, SaveScalar value) {
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.first == name; });
    if (field != fields.end())
        field->second = std::move(value);
    else
        fields.emplace_back(std::string(name), std::move(value));
}

// The pointer leads into the vector, so a later Set that appends a field may invalidate it.
const SaveScalar* SaveRecord::Find(std::string_view name) const {
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.first == name; });
    return field == fields.end() ? nullptr : &field->second;
}

void SaveRecord::ExpectType(std::string_view expected) const {
    if (type != expected)
        throw std::runtime_error("Saved record is a " + type + ", expected a " + std::string(expected));
}

const SaveScalar& SaveRecord::Require(std::string_view name) const {
    if (const SaveScalar* value = Find(name)) return *value;
    throw std::runtime_error("Saved record " + type + " has no field " + std::string(name));
}

// Returns the exception instead of throwing it, so that the throw stands in Get itself.
std::runtime_error SaveRecord::WrongType(std::string_view name, std::string_view expected,
                                         std::string_view actual) const {
    return std::runtime_error("Field " + std::string(name) + " of saved record " + type + " has type " +
                              std::string(actual) + ", expected " + std::string(expected));
}

}  // namespace OrcaWorks::Platform
