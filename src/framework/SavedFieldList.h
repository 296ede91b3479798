// The table of a class's saved fields: key, type and accessors, declared next to the fields.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/IDirectWritable.h"
#include "platform/storage/SaveValue.h"
#include "platform/storage/SaveValueConverter.h"

namespace OrcaWorks::Systems {

struct SavedField {
    std::string key;
    std::function<Platform::SaveValue()> get;             // empty for direct-writable fields
    std::function<void(const Platform::SaveValue&)> set;  // raises on a value of the wrong type
    std::function<std::shared_ptr<IDirectWritable>()> getDirect;
};

class SavedFieldList {
public:
    // Marks `field` as saved under `key` (the field must outlive the list).
    template <typename T>
    void Add(std::string key, T& field) {
        if constexpr (std::is_base_of_v<IDirectWritable, T>) {
            fields.push_back(SavedField{std::move(key), {}, {}, [&field] { return field.CloneWritable(); }});
        } else {
            fields.push_back(SavedField{
                std::move(key),
                [&field] { return Platform::SaveValueConverter<T>::ToValue(field); },
                [&field](const Platform::SaveValue& v) { field = Platform::SaveValueConverter<T>::FromValue(v); },
                {}});
        }
    }

    const std::vector<SavedField>& Fields() const { return fields; }

private:
    std::vector<SavedField> fields;
};

}  // namespace OrcaWorks::Systems
