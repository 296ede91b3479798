// Common base of the serializable dictionaries: a live insertion-ordered dictionary mirrored into two parallel
// arrays around serialization, and its JSON form.
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "util/OrderedDictionary.h"

namespace OrcaWorks::Utility {

// The live dictionary is what every operation uses; the arrays `m_keys` and `m_values` exist only between a
// serialization callback and the serializer's read or write. Derived forms decide how a value sits in the
// value array (`SetValue`, `GetValue`).
template <typename TKey, typename TValue, typename TValueStorage, typename THash>
class SerializableDictionaryBase : public OrderedDictionary<TKey, TValue, THash> {
public:
    using StorageType = TValueStorage;
    using OrderedDictionary<TKey, TValue, THash>::OrderedDictionary;

    SerializableDictionaryBase() = default;
    SerializableDictionaryBase(const SerializableDictionaryBase&) = default;
    SerializableDictionaryBase(SerializableDictionaryBase&&) noexcept = default;
    SerializableDictionaryBase& operator=(const SerializableDictionaryBase&) = default;
    SerializableDictionaryBase& operator=(SerializableDictionaryBase&&) noexcept = default;
    virtual ~SerializableDictionaryBase() = default;

    // Just before the serializer reads the arrays: fills them from the live dictionary in enumeration order.
    void OnBeforeSerialize() {
        m_keys = this->Keys();
        m_values = ValueArray();
    }

    // Just after the serializer has written the arrays: rebuilds the live dictionary from them (a repeated key
    // keeps its last value) and drops them. Missing arrays or arrays of different lengths change nothing and
    // stay as they are.
    void OnAfterDeserialize() {
        if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
        this->Clear();
        for (std::size_t i = 0; i < m_keys->size(); ++i) this->Set((*m_keys)[i], GetValue(*m_values, i));
        m_keys.reset();
        m_values.reset();
    }

    // The value array OnBeforeSerialize writes, built from the live dictionary without touching the mirror.
    std::vector<TValueStorage> ValueArray() const {
        std::vector<TValueStorage> values(this->Count());
        std::size_t i = 0;
        for (const auto& pair : *this) SetValue(values, i++, pair.second);
        return values;
    }

    // The serialized mirror; none outside a serialization.
    const std::optional<std::vector<TKey>>& SerializedKeys() const { return m_keys; }
    const std::optional<std::vector<TValueStorage>>& SerializedValues() const { return m_values; }
    // What a deserializer does before calling OnAfterDeserialize; none stands for an array the data lacks.
    void SetSerializedArrays(std::optional<std::vector<TKey>> keys, std::optional<std::vector<TValueStorage>> values) {
        m_keys = std::move(keys);
        m_values = std::move(values);
    }

protected:
    // Puts `value` into slot `i` of `storage` / reads slot `i` back.
    virtual void SetValue(std::vector<TValueStorage>& storage, std::size_t i, const TValue& value) const = 0;
    virtual TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t i) const = 0;

private:
    std::optional<std::vector<TKey>> m_keys;
    std::optional<std::vector<TValueStorage>> m_values;
};

// Any dictionary built on SerializableDictionaryBase, including products derived from its forms.
template <typename T>
concept SerializableDictionaryType = requires {
    typename T::KeyType;
    typename T::ValueType;
    typename T::StorageType;
    typename T::Hasher;
}
&&std::derived_from<T, SerializableDictionaryBase<typename T::KeyType, typename T::ValueType, typename T::StorageType,
                                                  typename T::Hasher>>;

}  // namespace OrcaWorks::Utility

NLOHMANN_JSON_NAMESPACE_BEGIN

// JSON form {"m_keys": [...], "m_values": [...]}. Declared as the serializer of these types so that the JSON
// library never treats them as a plain range of pairs.
template <typename T>
requires OrcaWorks::Utility::SerializableDictionaryType<T>
struct adl_serializer<T> {
    template <typename TJson>
    static void to_json(TJson& json, const T& dictionary) {
        json = TJson::object();
        json["m_keys"] = dictionary.Keys();
        json["m_values"] = dictionary.ValueArray();
    }

    // Writes the arrays the data holds, then runs the after-deserialization callback.
    template <typename TJson>
    static void from_json(const TJson& json, T& dictionary) {
        dictionary.SetSerializedArrays(ReadArray<typename T::KeyType>(json, "m_keys"),
                                       ReadArray<typename T::StorageType>(json, "m_values"));
        dictionary.OnAfterDeserialize();
    }

private:
    template <typename TElement, typename TJson>
    static std::optional<std::vector<TElement>> ReadArray(const TJson& json, const char* name) {
        const auto found = json.find(name);
        if (found == json.end() || found->is_null()) return std::nullopt;
        return found->template get<std::vector<TElement>>();
    }
};

NLOHMANN_JSON_NAMESPACE_END
