// Stable names of the types a saved value can hold: the type tags of the save file and of its errors.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace OrcaWorks::Platform {

class SaveRecord;

// Never rename one of these: they are written into save files.
template <typename T>
struct SaveTypeName;
template <>
struct SaveTypeName<int> {
    static constexpr std::string_view value = "int";
};
template <>
struct SaveTypeName<bool> {
    static constexpr std::string_view value = "bool";
};
template <>
struct SaveTypeName<double> {
    static constexpr std::string_view value = "double";
};
template <>
struct SaveTypeName<std::string> {
    static constexpr std::string_view value = "string";
};
template <>
struct SaveTypeName<std::vector<std::string>> {
    static constexpr std::string_view value = "stack";
};
template <>
struct SaveTypeName<SaveRecord> {
    static constexpr std::string_view value = "record";
};

// The name of the type a variant of saveable types currently holds.
template <typename... Types>
std::string_view SaveTypeNameOf(const std::variant<Types...>& value) {
    return std::visit([]<typename T>(const T&) { return SaveTypeName<T>::value; }, value);
}

}  // namespace OrcaWorks::Platform
