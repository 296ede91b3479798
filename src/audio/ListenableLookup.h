// How sounds and tracks are found in their lists: by exact name, or by type when the name is blank.
#pragma once

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace OrcaWorks::Systems {

// A blank name (empty or only white space) picks the first entry of `type`; any other name the first entry of
// exactly that name, whatever its type. Null when nothing matches.
template <typename Data, typename TypeEnumT>
const Data* FindListenable(const std::vector<std::shared_ptr<Data>>& list, const std::string& name, TypeEnumT type) {
    const bool blank =
        std::all_of(name.begin(), name.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    for (const auto& entry : list) {
        if (!entry) continue;
        if (blank ? entry->TypeEnum() == type : entry->Name() == name) return entry.get();
    }
    return nullptr;
}

}  // namespace OrcaWorks::Systems
