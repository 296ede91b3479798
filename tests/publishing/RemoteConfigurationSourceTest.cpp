/*
 * Checks how a configuration is assembled from two JSON files, a shipped default and an override,
 * starting from built-in values. A value in the override replaces the shipped one, and a value
 * that neither file supplies keeps its built-in default. Failing input must not stop the load: it
 * leaves the last good value in place and writes a warning. The tests write real files into the
 * temporary directory and read the outcome from the returned configuration and from the fixture's
 * log.
 */
#include "publishing/RemoteConfigurationSource.h"

#include <gtest/gtest.h>

#include <fstream>

#include "framework/Orca.h"
#include "platform/storage/DataDirectory.h"
#include "publishing/RemoteConfigurationSystem.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Systems {
namespace {

class RemoteConfigurationSourceTest : public Testing::FrameworkTest {
protected:
    // The stream is a temporary, so it is flushed and closed before the path is returned and a
    // load can read the file at once. Writing to a name that already exists replaces its old
    // content.
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (TempDir() / name).string();
        std::ofstream(path) << text;
        return path;
    }
    std::string Missing() const { return (TempDir() / "absent.json").string(); }
};

TEST_F(RemoteConfigurationSourceTest, TryGetJsonFallsBackOnEmptyOrMalformedText) {
    EXPECT_EQ(RemoteConfigurationSystem::TryGetJson<int>("", 7), 7);
    EXPECT_EQ(RemoteConfigurationSystem::TryGetJson<int>("{oops", 7), 7);
    // Well-formed JSON of the wrong type falls back just as broken text does.
    EXPECT_EQ(RemoteConfigurationSystem::TryGetJson<int>("\"text\"", 7), 7);
    EXPECT_EQ(RemoteConfigurationSystem::TryGetJson<int>("12", 7), 12);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RemoteConfigurationSourceTest, TheDataDirectoryOverrideWinsOverTheShippedDefault) {
    const std::string shipped = Write("shipped.json", R"({"RateUsLevel": 4})");
    EXPECT_EQ(RemoteConfigurationSource::Load(shipped, Missing()).RateUsLevel, 4);
    EXPECT_EQ(RemoteConfigurationSource::Load(shipped, Write("over.json", R"({"RateUsLevel": 6})")).RateUsLevel, 6);
    // An override that lacks the key changes nothing, so the shipped 4 survives, and no warning is
    // logged for the unknown key.
    EXPECT_EQ(RemoteConfigurationSource::Load(shipped, Write("other.json", R"({"Other": 1})")).RateUsLevel, 4);
    EXPECT_TRUE(log.Entries().empty());

    // The game's own wiring: content default, data-directory override.
    Write(RemoteConfigurationSource::SHIPPED_FILE_NAME, R"({"RateUsLevel": 3})");
    std::ofstream(Platform::DataDirectory::Get() + "/" + RemoteConfigurationSource::OVERRIDE_FILE_NAME)
        << R"({"RateUsLevel": 9})";
    CreateRegistry();
    auto* system = Orca::GetSystem<RemoteConfigurationSystem>();
    EXPECT_EQ(system->RateUsLevel, 2) << "the default before any source";
    RemoteConfigurationSource::Apply(TempDir().string(), *system);
    EXPECT_EQ(system->RateUsLevel, 9);
}

TEST_F(RemoteConfigurationSourceTest, BadFilesAndValuesAreWarningsAndKeepTheDefaults) {
    struct Case {
        std::string shipped, override;
        int rateUsLevel;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"", "", 2, "is missing"},
        {R"({"RateUsLevel": 4})", "{ corrupt", 4, "cannot be read"},
        {R"([1, 2])", "", 2, "must hold one JSON object"},
        {R"({"RateUsLevel": "three"})", "", 2, "must be a whole number of at least 1"},
        {R"({"RateUsLevel": 0})", "", 2, "must be a whole number of at least 1"},
    };
    // Each row must log exactly one warning. The first row has neither file, so its single entry
    // also shows that an absent override is accepted silently. In the second row the shipped 4
    // outlives the corrupt override.
    for (const Case& c : cases) {
        log.Clear();
        const std::string shipped = c.shipped.empty() ? Missing() : Write("s.json", c.shipped);
        const std::string over = c.override.empty() ? Missing() : Write("o.json", c.override);
        EXPECT_EQ(RemoteConfigurationSource::Load(shipped, over).RateUsLevel, c.rateUsLevel) << c.shipped;
        ASSERT_EQ(log.Entries().size(), 1u) << c.shipped;
        EXPECT_EQ(log.Entries()[0].level, Platform::LogLevel::Warning);
        EXPECT_NE(log.Entries()[0].message.find(c.warning), std::string::npos) << log.Entries()[0].message;
        std::remove((TempDir() / "o.json").c_str());
    }
}

}  // namespace
}  // namespace OrcaWorks::Systems
