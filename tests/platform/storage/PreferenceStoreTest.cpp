/*
 * Exercises a key-value text store backed by one JSON file: values change in memory, reach the
 * disk at a flush and are read back by the next store built on the same path. Every case works
 * inside a temporary directory owned by the fixture, while a log capture collects the warnings
 * written when a file cannot be loaded or saved. The damage cases put the bad file down first and
 * build the store afterwards, because loading happens on construction. The shared-store case also
 * moves the data directory and resets the engine, which is process-wide state the fixture restores
 * after each test.
 */
#include "platform/storage/PreferenceStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/TemporaryDirectory.h"

namespace OrcaWorks::Platform {
namespace {

using ::testing::HasSubstr;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsoleEnabled(false); }
    void TearDown() override {
        // These three settings outlive the fixture, so a later test would inherit them if they
        // were not put back. TearDown runs before the members are destroyed, so the override is
        // cleared while `dir` still exists.
        Log::SetConsoleEnabled(true);
        Engine::Reset();
        DataDirectory::ClearOverride();
    }

    // Keeps the order of the log, so `back()` on the result is the latest warning.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> texts;
        for (const LogEntry& e : log.Entries())
            if (e.level == LogLevel::Warning) texts.push_back(e.message);
        return texts;
    }

    Testing::TemporaryDirectory dir;
    // Initialised from `dir`, so it has to stay declared after it.
    const std::string path = dir / "preferences.json";
    LogCapture log;
};

TEST_F(PreferenceStoreTest, KeepsTextValuesInMemoryUntilFlushed) {
    PreferenceStore store(path);
    EXPECT_FALSE(store.HasKey("TrailKnot_BACKUP"));
    EXPECT_EQ(store.GetString("TrailKnot_BACKUP", "fallback"), "fallback");

    store.SetString("TrailKnot_BACKUP", "first");
    store.SetString("TrailKnot_BACKUP", "second");
    store.SetString("gone", "x");
    store.DeleteKey("gone");
    // Deleting an unknown key has to be harmless; the checks below still find the other value.
    store.DeleteKey("never set");

    EXPECT_TRUE(store.HasKey("TrailKnot_BACKUP"));
    EXPECT_EQ(store.GetString("TrailKnot_BACKUP"), "second");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_FALSE(FileSystem::FileExists(path)) << "nothing is written before a flush";
}

TEST_F(PreferenceStoreTest, FlushedValuesAreLoadedByTheNextStore) {
    const std::string awkward = "line\nbreak \"quoted\" \\ tab\t unicode \u00e9\u4e2d";
    {
        PreferenceStore store(path);
        store.SetString("awkward", awkward);
        store.SetString("empty", "");
        store.SetString("deleted", "x");
        ASSERT_TRUE(store.Flush());
        // The key is already on disk from the first flush, so its absence after reloading shows
        // that a flush replaces the file's content instead of adding to it.
        store.DeleteKey("deleted");
        ASSERT_TRUE(store.Flush());
        // Set after the last flush and lost when the store goes out of scope: destruction does not
        // save.
        store.SetString("unflushed", "lost");
    }
    PreferenceStore reloaded(path);
    EXPECT_EQ(reloaded.GetString("awkward"), awkward);
    EXPECT_TRUE(reloaded.HasKey("empty"));
    EXPECT_FALSE(reloaded.HasKey("deleted"));
    EXPECT_FALSE(reloaded.HasKey("unflushed"));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(PreferenceStoreTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string content;
    };
    // One bad part rejects the whole file: in the "count" case the valid "key" entry is dropped
    // too. The last case is a well-formed object of 1,048,578 bytes, so only its size can be the
    // reason for refusing it.
    const Case cases[] = {
        {"empty file", ""},
        {"truncated", R"({"TrailKnot_BACKUP": "eyJ0eXBlIjoi)"},
        {"not JSON", "\x01\x02garbage\xff"},
        {"a list instead of an object", R"([["key", "value"]])"},
        {"a value that is not a text", R"({"key": "value", "count": 3})"},
        {"null", "null"},
        {"nested too deep", std::string(100000, '[') + std::string(100000, ']')},
        {"larger than any preferences", "{" + std::string(1 << 20, ' ') + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // A copy left from the previous case would make the store pick the name ending in "-2"
        // instead, and the checks on the name would fail.
        FileSystem::DeleteFile(path + ".corrupt");
        FileSystem::WriteAllBytes(path, Bytes(c.content));

        PreferenceStore store(path);
        EXPECT_FALSE(store.HasKey("key"));
        EXPECT_FALSE(store.HasKey("TrailKnot_BACKUP"));
        const auto warnings = Warnings();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], HasSubstr("Preference file '" + path + "' cannot be loaded"));
        EXPECT_THAT(warnings[0], HasSubstr("kept as '" + path + ".corrupt'"));
        // The limit of 2 << 20 bytes is given so that the largest case, just over 1 << 20 bytes,
        // can be read back whole.
        EXPECT_EQ(FileSystem::ReadAllBytes(path + ".corrupt", 2 << 20), Bytes(c.content)) << "the old content is kept";

        store.SetString("key", "fresh");
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(PreferenceStore(path).GetString("key"), "fresh");
        EXPECT_EQ(FileSystem::ReadAllBytes(path + ".corrupt", 2 << 20), Bytes(c.content)) << "a flush never touches it";
    }
}

// The store's file is the data directory's own: what a link points at is not taken in, and a FIFO does not hold the
// game up. Either is moved aside, so the next flush writes a file of the store's own.
TEST_F(PreferenceStoreTest, ALinkOrAPipeInTheFilesPlaceIsNotReadButKeptAside) {
    const std::string elsewhere = dir / "elsewhere.json";
    FileSystem::WriteAllBytes(elsewhere, Bytes(R"({"key": "theirs"})"));
    std::filesystem::create_symlink(elsewhere, path);
    PreferenceStore linked(path);
    EXPECT_FALSE(linked.HasKey("key"));
    EXPECT_THAT(Warnings().back(), HasSubstr(path + ": is a link"));
    // Nothing was set in this store, yet the flush still has to write a file. The next check shows
    // that it did not write through the link into the other file.
    ASSERT_TRUE(linked.Flush());
    EXPECT_EQ(FileSystem::ReadAllBytes(elsewhere), Bytes(R"({"key": "theirs"})"));

    // The flush left an ordinary file at this path, and mkfifo fails when the name is already
    // taken.
    FileSystem::DeleteFile(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer appears, so a store that simply
    // opened the file would hang here rather than fail a check.
    PreferenceStore piped(path);
    EXPECT_FALSE(piped.HasKey("key"));
    EXPECT_THAT(Warnings().back(), HasSubstr(path + ": is a device or a pipe"));
    ASSERT_TRUE(piped.Flush());
    EXPECT_TRUE(FileSystem::FileExists(path));
}

TEST_F(PreferenceStoreTest, ASecondDamagedFileIsKeptBesideTheFirstCopy) {
    FileSystem::WriteAllBytes(path, Bytes("first damage"));
    // Builds and destroys a temporary store at once. The braces matter: with parentheses the
    // statement would declare a new variable called `path`.
    PreferenceStore{path};
    FileSystem::WriteAllBytes(path, Bytes("second damage"));
    PreferenceStore{path};

    EXPECT_EQ(FileSystem::ReadAllBytes(path + ".corrupt"), Bytes("first damage"));
    EXPECT_EQ(FileSystem::ReadAllBytes(path + ".corrupt-2"), Bytes("second damage"));
    EXPECT_THAT(Warnings().back(), HasSubstr("kept as '" + path + ".corrupt-2'"));
}

TEST_F(PreferenceStoreTest, FailedFlushIsReportedAndKeepsTheValues) {
    const std::string missing = dir / "gone/preferences.json";
    // A file that does not exist is no damage: the single warning counted below comes from the
    // flush, not from this construction.
    PreferenceStore store(missing);
    store.SetString("key", "value");

    EXPECT_FALSE(store.Flush());
    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("Preferences could not be saved to '" + missing + "'"));
    EXPECT_THAT(warnings[0], HasSubstr("No such file or directory"));

    FileSystem::CreateDirectory(dir / "gone");
    // The same store is flushed again without setting the value anew, so the failed attempt must
    // have left it in memory.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(missing).GetString("key"), "value");
}

TEST_F(PreferenceStoreTest, SharedStoreLivesInTheDataDirectoryAndRebindsAfterAnEngineReset) {
    // Has to come before the first call to Shared(), which fixes the path until the engine is
    // reset.
    DataDirectory::SetOverride(dir / "first");
    PreferenceStore::Shared().SetString("key", "first");
    EXPECT_EQ(&PreferenceStore::Shared(), &PreferenceStore::Shared());
    EXPECT_EQ(PreferenceStore::Shared().Path(), dir / "first/preferences.json");
    ASSERT_TRUE(PreferenceStore::Shared().Flush());

    DataDirectory::SetOverride(dir / "second");
    EXPECT_EQ(PreferenceStore::Shared().Path(), dir / "first/preferences.json") << "bound until reset";
    Engine::Reset();
    EXPECT_EQ(PreferenceStore::Shared().Path(), dir / "second/preferences.json");
    EXPECT_FALSE(PreferenceStore::Shared().HasKey("key"));
    // The rebinding leaves the file flushed to the first directory untouched.
    EXPECT_EQ(PreferenceStore(dir / "first/preferences.json").GetString("key"), "first");
}

}  // namespace
}  // namespace OrcaWorks::Platform
