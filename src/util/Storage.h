// Wrapper that stores one dictionary value, for value types the serializer cannot write into an array directly.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace OrcaWorks::Utility {

// Products derive a concrete wrapper per value type, e.g. `struct CellListStorage : Storage<std::vector<Cell>> {};`.
template <typename T>
struct Storage {
    T data{};
};

// JSON form {"data": ...}. The JSON type is a parameter so that this header needs only the forward declarations;
// the full library is needed only where a wrapper is actually converted.
template <typename TJson, typename T>
void to_json(TJson& json, const Storage<T>& storage) {
    json = TJson{{"data", storage.data}};
}

template <typename TJson, typename T>
void from_json(const TJson& json, Storage<T>& storage) {
    json.at("data").get_to(storage.data);
}

}  // namespace OrcaWorks::Utility
