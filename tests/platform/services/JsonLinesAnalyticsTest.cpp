/*
 * Checks an event log that writes one JSON object per line, by reading the file back and parsing
 * it. The file is read while the writer is still alive, so each event has to reach the disk during
 * its own call. A path that cannot be written costs a single warning.
 */
#include "platform/services/JsonLinesAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

class JsonLinesAnalyticsTest : public Testing::EngineTest {
protected:
    // Parses line by line, so an event broken over two lines or cut short makes the parser throw
    // and fails the test.
    std::vector<nlohmann::json> Lines(const std::string& path) {
        std::vector<nlohmann::json> lines;
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(JsonLinesAnalyticsTest, EachEventIsOneLineWithItsLevelAndTime) {
    const std::string path = (TempDir() / "a.jsonl").string();
    JsonLinesAnalytics analytics(path);
    analytics.LevelStarted(1);
    // Thirty frames at 60 per second put the second event at 0.5 seconds of game time.
    RunFrames(30);
    analytics.LevelCompleted(1, {{"stars", "3"}});
    const auto lines = Lines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "LevelStarted");
    EXPECT_EQ(lines[0]["level"], 1);
    EXPECT_DOUBLE_EQ(lines[0]["time"].get<double>(), 0.0);
    EXPECT_FALSE(lines[0].contains("parameters"));
    EXPECT_EQ(lines[1]["event"], "LevelCompleted");
    EXPECT_NEAR(lines[1]["time"].get<double>(), 0.5, 1e-6);
    EXPECT_EQ(lines[1]["parameters"]["stars"], "3");
    EXPECT_EQ(lines[1]["utc"].get<std::string>().size(), 20u);  // 2026-12-25T01:02:03Z

    JsonLinesAnalytics again(path);  // a later session appends
    again.LevelFailed(2);
    EXPECT_EQ(Lines(path).size(), 3u);
}

TEST_F(JsonLinesAnalyticsTest, AnUnwritableFileIsOneWarningAndTheGameGoesOn) {
    JsonLinesAnalytics analytics((TempDir() / "missing-folder" / "a.jsonl").string());
    analytics.LevelStarted(1);
    // The second event fails as well but must not log again, which the exact entry count shows.
    analytics.LevelFailed(1);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].message.find("Analytics: events are not recorded"), std::string::npos);
}

}  // namespace
}  // namespace OrcaWorks::Platform
