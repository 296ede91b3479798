// The two forms of serializable dictionary: values stored in the value array as they are, or each wrapped in
// its own storage object.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

#include "util/KeyHash.h"
#include "util/SerializableDictionaryBase.h"
#include "util/Storage.h"

namespace OrcaWorks::Utility {

// Wrapped form: `TValueStorage` derives from Storage<TValue> and is default-constructible; each value goes into
// the `data` of a fresh wrapper.
template <typename TKey, typename TValue, typename TValueStorage = TValue, typename THash = KeyHash<TKey>>
class SerializableDictionary : public SerializableDictionaryBase<TKey, TValue, TValueStorage, THash> {
    static_assert(std::derived_from<TValueStorage, Storage<TValue>> && std::default_initializable<TValueStorage>,
                  "the value storage must be a default-constructible Storage of the value type");

public:
    using SerializableDictionaryBase<TKey, TValue, TValueStorage, THash>::SerializableDictionaryBase;

protected:
    void SetValue(std::vector<TValueStorage>& storage, std::size_t i, const TValue& value) const override {
        TValueStorage wrapper;
        wrapper.data = value;
        storage[i] = std::move(wrapper);
    }
    TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t i) const override { return storage[i].data; }
};

// Plain form, SerializableDictionary<TKey, TValue>: values are stored as they are.
template <typename TKey, typename TValue, typename THash>
class SerializableDictionary<TKey, TValue, TValue, THash>
    : public SerializableDictionaryBase<TKey, TValue, TValue, THash> {
public:
    using SerializableDictionaryBase<TKey, TValue, TValue, THash>::SerializableDictionaryBase;

protected:
    void SetValue(std::vector<TValue>& storage, std::size_t i, const TValue& value) const override {
        storage[i] = value;
    }
    TValue GetValue(const std::vector<TValue>& storage, std::size_t i) const override { return storage[i]; }
};

}  // namespace OrcaWorks::Utility
