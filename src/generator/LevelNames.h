// Real names for generated levels: a word from a list, chosen by the level's seed, never one already taken.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace OrcaWorks::TrailKnot::Generator {

class LevelNames {
public:
    LevelNames() = delete;

    static const std::vector<std::string_view>& Words();
    // The word `seed` picks, or the next free one after it; with every word taken, the word with a number.
    static std::string Choose(std::uint64_t seed, const std::set<std::string>& taken);
};

}  // namespace OrcaWorks::TrailKnot::Generator
