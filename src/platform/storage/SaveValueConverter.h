// Converts between C++ values and save values; game code specialises it for its own records.
#pragma once

#include <stdexcept>
#include <string>
#include <variant>

#include "platform/storage/SaveTypeName.h"
#include "platform/storage/SaveValue.h"

namespace OrcaWorks::Platform {

// A specialisation provides `static SaveValue ToValue(const T&)` and `static T FromValue(const SaveValue&)`.
// FromValue throws std::runtime_error for a value it cannot read back (another type, another record kind):
// a stored value of the wrong type is an error, never silently converted.
template <typename T>
struct SaveValueConverter;

// The conversion of a type that is itself one of the alternatives of SaveValue.
template <typename T>
struct SaveValueAlternativeConverter {
    static SaveValue ToValue(const T& value) { return SaveValue(std::in_place_type<T>, value); }
    static T FromValue(const SaveValue& value) {
        if (const T* stored = std::get_if<T>(&value)) return *stored;
        throw std::runtime_error("Saved value has type " + std::string(SaveTypeNameOf(value)) + ", expected " +
                                 std::string(SaveTypeName<T>::value));
    }
};

template <>
struct SaveValueConverter<int> : SaveValueAlternativeConverter<int> {};
template <>
struct SaveValueConverter<bool> : SaveValueAlternativeConverter<bool> {};
template <>
struct SaveValueConverter<double> : SaveValueAlternativeConverter<double> {};
template <>
struct SaveValueConverter<std::string> : SaveValueAlternativeConverter<std::string> {};
template <>
struct SaveValueConverter<SaveStack> : SaveValueAlternativeConverter<SaveStack> {};
// Game converters build on this one: read the record, check its kind with ExpectType, then Get each field.
template <>
struct SaveValueConverter<SaveRecord> : SaveValueAlternativeConverter<SaveRecord> {};

}  // namespace OrcaWorks::Platform
