// A hash set mirrored into one array around serialization, and its JSON form.
#pragma once

#include <concepts>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "util/KeyHash.h"
#include "util/OrderedHashSet.h"

namespace OrcaWorks::Utility {

// The live set is what every operation uses; `m_keys` exists only between a serialization callback and the
// serializer's read or write. Products derive a concrete class per element type.
template <typename T, typename THash = KeyHash<T>>
class SerializableHashSet : public OrderedHashSet<T, THash> {
public:
    using OrderedHashSet<T, THash>::OrderedHashSet;

    // Just before the serializer reads the array: fills it with the elements in enumeration order.
    void OnBeforeSerialize() { m_keys.emplace(this->begin(), this->end()); }

    // Just after the serializer has written the array: when there is one, rebuilds the set from it (duplicates
    // collapse) and drops it.
    void OnAfterDeserialize() {
        if (!m_keys) return;
        this->CopyFrom(*m_keys);
        m_keys.reset();
    }

    // The serialized mirror; none outside a serialization.
    const std::optional<std::vector<T>>& SerializedKeys() const { return m_keys; }
    // What a deserializer does before calling OnAfterDeserialize; none stands for an array the data lacks.
    void SetSerializedKeys(std::optional<std::vector<T>> keys) { m_keys = std::move(keys); }

private:
    std::optional<std::vector<T>> m_keys;
};

template <typename T>
concept SerializableHashSetType = requires {
    typename T::ElementType;
    typename T::Hasher;
}
&&std::derived_from<T, SerializableHashSet<typename T::ElementType, typename T::Hasher>>;

}  // namespace OrcaWorks::Utility

NLOHMANN_JSON_NAMESPACE_BEGIN

// JSON form {"m_keys": [...]}. Declared as the serializer of these types so that the JSON library never treats
// them as a plain range.
template <typename T>
requires OrcaWorks::Utility::SerializableHashSetType<T>
struct adl_serializer<T> {
    template <typename TJson>
    static void to_json(TJson& json, const T& set) {
        json = TJson::object();
        json["m_keys"] = std::vector<typename T::ElementType>(set.begin(), set.end());
    }

    // Writes the array the data holds, then runs the after-deserialization callback.
    template <typename TJson>
    static void from_json(const TJson& json, T& set) {
        const auto found = json.find("m_keys");
        if (found == json.end() || found->is_null())
            set.SetSerializedKeys(std::nullopt);
        else
            set.SetSerializedKeys(found->template get<std::vector<typename T::ElementType>>());
        set.OnAfterDeserialize();
    }
};

NLOHMANN_JSON_NAMESPACE_END
