// The shipped level files, for tests that run on every one of them, and a test name made from a file's name.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace OrcaWorks::TrailKnot::App {

inline std::vector<std::string> ShippedLevels() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(TRAILKNOT_SOURCE_DIR "/content/levels"))
        if (entry.path().extension() == ".json") paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// "frost-cellar" of ".../frost-cellar.json" as "frost_cellar".
inline std::string LevelTestName(const ::testing::TestParamInfo<std::string>& param) {
    std::string name = std::filesystem::path(param.param).stem().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

}  // namespace OrcaWorks::TrailKnot::App
