#include "publishing/RemoteConfigurationSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace OrcaWorks::Systems {
namespace {

// A remote value is outside input: whatever text arrives, the caller gets a value and the game goes on.
TEST(RemoteConfigurationSystemTest, TryGetJsonReadsAValueAndFallsBackToTheDefaultForAnythingElse) {
    struct Case {
        std::string text;
        int expected;
    };
    const std::vector<Case> cases = {
        {"7", 7},
        {"", -1},
        {"{\"level\": ", -1},                 // cut short
        {"\"seven\"", -1},                    // JSON, but not a number
        {std::string(10000, '[') + "1", -1},  // deeper than the bounded parser takes
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemoteConfigurationSystem::TryGetJson(c.text, -1), c.expected) << c.text.substr(0, 20);
    EXPECT_EQ(RemoteConfigurationSystem::TryGetJson<std::vector<int>>("[1, 2]", {}), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace OrcaWorks::Systems
