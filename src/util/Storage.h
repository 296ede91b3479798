// Wrapper that stores one dictionary value, for value types the serializer cannot write into an array directly.
#pragma once

#include <nlohmann/json.hpp>

namespace OrcaWorks::Utility {

// Products derive a concrete wrapper per value type, e.g. `struct CellListStorage : Storage<std::vector<Cell>> {};`.
template <typename T>
struct Storage {
    T data{};
};

template <typename T>
void to_json(nlohmann::json& json, const Storage<T>& storage) {
    json = nlohmann::json{{"data", storage.data}};
}

template <typename T>
void from_json(const nlohmann::json& json, Storage<T>& storage) {
    json.at("data").get_to(storage.data);
}

}  // namespace OrcaWorks::Utility
