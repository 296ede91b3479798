/*
 * Writes analytics events to files in a temporary directory and reads them back as JSON, one
 * object to a line. The other half points the writer at places it cannot or must not write to, and
 * expects one warning however many events follow.
 */
#include "platform/services/JsonLinesAnalytics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

class JsonLinesAnalyticsTest : public Testing::EngineTest {
protected:
    // Called while the writer is still alive, so an event must have reached the file by the time
    // its call returns. A malformed line makes the parser throw, which fails the test.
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
    // Thirty frames at 60 a second put the second event at 0.5 seconds.
    RunFrames(30);
    analytics.LevelCompleted(1, {{"stars", "3"}});
    const auto lines = Lines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "LevelStarted");
    EXPECT_EQ(lines[0]["level"], 1);
    EXPECT_DOUBLE_EQ(lines[0]["time"].get<double>(), 0.0);
    // An event without parameters leaves the key out altogether.
    EXPECT_FALSE(lines[0].contains("parameters"));
    EXPECT_EQ(lines[1]["event"], "LevelCompleted");
    EXPECT_NEAR(lines[1]["time"].get<double>(), 0.5, 1e-6);
    EXPECT_EQ(lines[1]["parameters"]["stars"], "3");
    // Ten characters of date, a T, eight of time and a Z make 20.
    EXPECT_EQ(lines[1]["utc"].get<std::string>().size(), 20u);  // 2026-12-25T01:02:03Z

    JsonLinesAnalytics again(path);  // a later session appends
    again.LevelFailed(2);
    EXPECT_EQ(Lines(path).size(), 3u);
}

TEST_F(JsonLinesAnalyticsTest, AnUnwritableFileIsOneWarningAndTheGameGoesOn) {
    // The folder does not exist and is not created for the file, so opening fails.
    JsonLinesAnalytics analytics((TempDir() / "missing-folder" / "a.jsonl").string());
    analytics.LevelStarted(1);
    analytics.LevelFailed(1);
    // Two events were sent, but the failure is reported once.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].message.find("Analytics: events are not recorded"), std::string::npos);
}

// The file is the data directory's own: a link in its place is not written through, and a FIFO (which nothing
// may be reading) does not hold the game up.
TEST_F(JsonLinesAnalyticsTest, ALinkOrAPipeInTheFilesPlaceIsRefusedWithOneWarning) {
    const std::filesystem::path elsewhere = TempDir() / "elsewhere.txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // link is tried.
    std::ofstream(elsewhere) << "theirs\n";
    const std::filesystem::path link = TempDir() / "link.jsonl";
    std::filesystem::create_symlink(elsewhere, link);
    const std::filesystem::path pipe = TempDir() / "pipe.jsonl";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const auto& [path, reason] : {std::pair{link, "it is a link"}, std::pair{pipe, "it is not a regular file"}}) {
        // Drops the entries of the previous case, so the count below belongs to this path alone.
        log.Clear();
        JsonLinesAnalytics analytics(path.string());
        analytics.LevelStarted(1);
        analytics.LevelCompleted(1);
        ASSERT_EQ(log.Entries().size(), 1u) << path;
        EXPECT_NE(log.Entries()[0].message.find(reason), std::string::npos) << log.Entries()[0].message;
    }
    // The link's target must be neither emptied nor appended to.
    std::ifstream kept(elsewhere);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "theirs\n");
}

}  // namespace
}  // namespace OrcaWorks::Platform
