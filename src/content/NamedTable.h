// Look-ups in the readers' tables of named entries (window kinds, button actions, alignments): each entry has a
// `name`, and a mistake lists every name in table order.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace OrcaWorks::TrailKnot::Content::NamedTable {

// The entry called `name`, or none.
template <typename Entry, std::size_t N>
const Entry* Find(const std::array<Entry, N>& table, std::string_view name) {
    const auto it = std::find_if(table.begin(), table.end(), [&](const Entry& entry) { return name == entry.name; });
    return it != table.end() ? &*it : nullptr;
}

// Every name, comma-separated.
template <typename Entry, std::size_t N>
std::string Names(const std::array<Entry, N>& table) {
    std::string names;
    for (const Entry& entry : table) names += (names.empty() ? "" : ", ") + std::string(entry.name);
    return names;
}

}  // namespace OrcaWorks::TrailKnot::Content::NamedTable
