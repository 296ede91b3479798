/*
 * Drives the save system through whole sessions and checks what ends up in memory, on disk and in
 * the log. The round-trip tests follow one path: change the keeper's fields, let Pause write
 * everything, call RestartApplication, then look at the keeper obtained afterwards. Whatever shall
 * apply to the second session, such as a new default level or the file format, is set after the
 * restart and before the next Keeper() call. The log is the second witness: several tests clear it
 * or count its entries, so a message can be tied to the call that caused it.
 */
#include "persistence/SaveSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "persistence/KeeperSystem.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/FileSystem.h"

namespace OrcaWorks::Systems {
namespace {

using Platform::FileSystem;
using Platform::LogLevel;
using Testing::Blob;
using ::testing::HasSubstr;
using Testing::KeeperSystem;
using Testing::Scores;

class SaveSystemTest : public Testing::SaveTest {};

TEST_F(SaveSystemTest, EmptyKeysAndAbsentValuesAreRefusedWithWarnings) {
    SaveSystem& saves = Saves();
    // The snapshot taken here is compared with the data after both refused calls, which shows that
    // a refusal changes no stored value besides logging its warning.
    const SaveData before = saves.GetSaveData();

    saves.Set("", 5);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Key is null or empty"));
    saves.SetDirectWritable("Orca.Keeper.Photo", nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Value is null"));
    EXPECT_EQ(saves.GetSaveData(), before);

    EXPECT_EQ(saves.Get("", 7), 7);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Key is null or empty. Returning default value for requested type."));
    // Clearing drops the warnings for the empty key, so an empty log after the next read proves
    // that a missing key alone logs nothing.
    log.Clear();
    EXPECT_EQ(saves.Get("Orca.Keeper.Missing", 7), 7);
    EXPECT_TRUE(log.Entries().empty()) << "a missing key is no warning";
}

TEST_F(SaveSystemTest, SetReplacesAndSetDefaultOnlyFillsAMissingKey) {
    SaveSystem& saves = Saves();
    saves.Set("Orca.Currency.GOLD", 10.0);
    saves.Set("Orca.Currency.GOLD", 12.5);
    // GOLD already holds 12.5, so this 0.0 must be dropped, while GEM has no value yet and takes
    // 3.0. The reads below pass 0.0 as their fallback, so 3.0 can only come from the stored
    // default.
    saves.SetDefault("Orca.Currency.GOLD", 0.0);
    saves.SetDefault("Orca.Currency.GEM", 3.0);

    EXPECT_EQ(saves.Get("Orca.Currency.GOLD", 0.0), 12.5);
    EXPECT_EQ(saves.Get("Orca.Currency.GEM", 0.0), 3.0);
}

struct NullCase {
    const char* name;
    // Save, SaveDefaults and Load share this signature, so one test body can call each of them
    // through a pointer to member.
    void (SaveSystem::*operation)(ISavable*, const std::string&);
    // The class name is passed in the same mixed case each time, but the expected texts differ:
    // Save and SaveDefaults report it in capitals, Load as it was given.
    const char* warning;
};

class NullSavableTest : public Testing::SaveTest, public ::testing::WithParamInterface<NullCase> {};

TEST_P(NullSavableTest, AnAbsentObjectIsRefusedWithAWarningNamingItsClass) {
    SaveSystem& saves = Saves();
    // The count is compared after the call, because a refused null must not end up among the
    // registered savables either.
    const std::size_t savables = saves.SavableCount();
    (saves.*GetParam().operation)(nullptr, "OrcaWorks.Systems.LevelSystem");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, GetParam().warning));
    EXPECT_EQ(saves.SavableCount(), savables);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, NullSavableTest,
    ::testing::Values(NullCase{"Save", &SaveSystem::Save, "Saving error: ORCAWORKS.SYSTEMS.LEVELSYSTEM is null."},
                      NullCase{"SaveDefaults", &SaveSystem::SaveDefaults,
                               "Saving defaults error: ORCAWORKS.SYSTEMS.LEVELSYSTEM is null."},
                      NullCase{"Load", &SaveSystem::Load, "Loading error: OrcaWorks.Systems.LevelSystem is null."}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SaveSystemTest, SavedDefaultsNeverOverwriteAPlayersSavedValue) {
    SaveLevelAndRestart(8);
    // The default changes once level 8 is on disk and the application has restarted. If defaults
    // were stored over existing values, the keeper and the store would both show 50.
    KeeperSystem::defaultLevel = 50;

    EXPECT_EQ(Keeper().level, 8);
    EXPECT_EQ(Saves().Get(KeeperSystem::LEVEL_KEY, 0), 8);
    EXPECT_EQ(Keeper().postLoads, 1);
}

TEST_F(SaveSystemTest, AStoredValueOfTheWrongTypeKeepsItsFieldsDefaultAndTheOtherFieldsLoad) {
    Keeper().gold = 12.5;
    Pause();
    // This replaces the keeper's whole number with a flag in the store alone. Write then puts it
    // on disk directly; another Pause would save the systems first and set the integer level
    // again.
    Saves().Set(KeeperSystem::LEVEL_KEY, true);
    Saves().Write();
    RestartApplication();
    // A default of 4 differs from the level 1 that a fresh keeper has elsewhere in these tests, so
    // reading 4 shows that the field fell back to the default in force at the load.
    KeeperSystem::defaultLevel = 4;

    KeeperSystem& keeper = Keeper();

    EXPECT_EQ(keeper.level, 4);
    EXPECT_EQ(keeper.gold, 12.5);
    EXPECT_EQ(keeper.postLoads, 1);
    // Exactly one error is allowed: the level's. A second would mean that the bad value had
    // disturbed another field, such as gold, which must still load as 12.5.
    int errors = 0;
    for (const auto& e : log.Entries()) {
        if (e.level != LogLevel::Error) continue;
        ++errors;
        EXPECT_THAT(e.message, HasSubstr(KeeperSystem::LEVEL_KEY)) << "the error names the key";
    }
    EXPECT_EQ(errors, 1);
}

TEST_F(SaveSystemTest, GetOfAValueItCannotReadReportsItAndGivesTheDefaultAndAWholeNumberIsReadAsADouble) {
    // Each row gives a stored value, the result of reading it with the fallback -1.0, and whether
    // an error is expected. Whole numbers convert, so -3 reads as -3.0, but the text "12" is not
    // parsed and yields -1.0.
    const struct {
        const char* what;
        Platform::SaveValue stored;
        double read;
        bool reported;
    } cases[] = {
        {"a double", 12.5, 12.5, false},
        {"a whole number", 5, 5.0, false},
        {"a negative whole number", -3, -3.0, false},
        {"a flag", true, -1.0, true},
        {"a text", std::string("12"), -1.0, true},
        {"a stack", Platform::SaveStack{"GameWonState"}, -1.0, true},
        {"a record", Platform::SaveRecord("SavedScores"), -1.0, true},
    };
    // Matches only a part of an error's message, since the text goes on after the part the test
    // knows.
    const auto reported = [this](const std::string& part) {
        return std::any_of(log.Entries().begin(), log.Entries().end(), [&part](const Platform::LogEntry& e) {
            return e.level == LogLevel::Error && e.message.find(part) != std::string::npos;
        });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        // std::visit unpacks the variant, so Set receives a plain double, int, bool and so on, as
        // game code would pass it.
        std::visit([](const auto& value) { Saves().Set("Orca.Currency.GOLD", value); }, c.stored);
        EXPECT_EQ(Saves().Get("Orca.Currency.GOLD", -1.0), c.read);
        EXPECT_EQ(reported("Loading error: Orca.Currency.GOLD: Saved value has type"), c.reported);
        // The second read must return the same result without adding a line. All rows share one
        // key, yet each bad value is expected to be reported, so a new Set has to make the key
        // reportable again.
        const std::size_t lines = log.Entries().size();
        EXPECT_EQ(Saves().Get("Orca.Currency.GOLD", -1.0), c.read);
        EXPECT_EQ(log.Entries().size(), lines) << "told once, however often it is read";
    }
    log.Clear();
    // The stored 3 would become true if it were converted, so getting false shows that the default
    // was returned.
    Saves().Set("Orca.Keeper.Flag", 3);
    EXPECT_FALSE(Saves().Get("Orca.Keeper.Flag", false)) << "only a double takes a whole number";
    EXPECT_TRUE(reported("Loading error: Orca.Keeper.Flag: "));
}

struct FormatCase {
    const char* name;
    Platform::SaveFormat format;
    bool readableText;
};

class SaveFormatTest : public Testing::SaveTest, public ::testing::WithParamInterface<FormatCase> {
protected:
    // The lambda keeps its own copy of the format, so the installed source does not refer back to
    // the test object.
    void UseFormat() {
        const Platform::SaveFormat format = GetParam().format;
        SaveSystem::SetSaveFormatSource([format] { return format; });
    }
};

TEST_P(SaveFormatTest, EveryKindOfValueSurvivesAWriteAndARead) {
    UseFormat();
    KeeperSystem& keeper = Keeper();
    // The fields cover the stored kinds one by one: a whole number, a flag, a double, a stack of
    // texts and a record.
    keeper.level = 42;
    keeper.sound = false;
    keeper.gold = 1234.5678;
    keeper.history = {"GameMenuState", "GameReadyState", "GamePlayState"};
    keeper.scores = Scores{120.25, 7};
    Pause();

    const std::vector<std::uint8_t> bytes = FileSystem::ReadAllBytes(SaveFile());
    ASSERT_FALSE(bytes.empty());
    const std::string text(bytes.begin(), bytes.end());
    // Comparing two truth values checks both formats with one line: JSON must start with a brace,
    // and the binary file must not. The next line does the same for a key in clear text.
    EXPECT_EQ(bytes.front() == '{', GetParam().readableText);
    EXPECT_EQ(text.find("\"Orca.Keeper.Level\"") != std::string::npos, GetParam().readableText);

    RestartApplication();
    // Without clearing, a "First run..." line from the first session would still be in the log and
    // fail the check below.
    log.Clear();
    UseFormat();
    KeeperSystem& loaded = Keeper();

    EXPECT_FALSE(log.Contains(LogLevel::Information, "First run..."));
    EXPECT_EQ(loaded.level, 42);
    EXPECT_FALSE(loaded.sound);
    EXPECT_EQ(loaded.gold, 1234.5678);
    EXPECT_EQ(loaded.history, (Platform::SaveStack{"GameMenuState", "GameReadyState", "GamePlayState"}));
    EXPECT_EQ(loaded.scores, (Scores{120.25, 7}));
}

INSTANTIATE_TEST_SUITE_P(Formats, SaveFormatTest,
                         ::testing::Values(FormatCase{"Binary", Platform::SaveFormat::Binary, false},
                                           FormatCase{"JSON", Platform::SaveFormat::JSON, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SaveSystemTest, ADirectWritableValueLivesInItsOwnFileAndComesBackOnlyOnRequest) {
    Keeper().avatar = Blob({1, 2, 3});
    Pause();

    const std::string avatarFile = SaveSystem::GetDirectWriteablePath(KeeperSystem::AVATAR_KEY);
    EXPECT_EQ(avatarFile,
              FileSystem::Join(FileSystem::Join(SaveSystem::SavePath(), "DirectPath"), "Orca.Keeper.Avatar.dat"));
    EXPECT_EQ(FileSystem::ReadAllBytes(avatarFile), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(ReadSaveFile().count(KeeperSystem::AVATAR_KEY), 0u) << "not in the save file";
    EXPECT_FALSE(Saves().HasKey(KeeperSystem::AVATAR_KEY));

    RestartApplication();
    KeeperSystem& keeper = Keeper();
    EXPECT_TRUE(keeper.avatar.bytes.empty()) << "Load does not restore it";

    // The blob starts with 9 so that a successful read must replace its content. The unknown key
    // then has to empty it, not leave 1, 2, 3 behind.
    Blob read({9});
    EXPECT_TRUE(Saves().TryGetDirectWritable(KeeperSystem::AVATAR_KEY, read));
    EXPECT_EQ(read.bytes, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_FALSE(Saves().TryGetDirectWritable("Orca.Keeper.Unknown", read));
    EXPECT_TRUE(read.bytes.empty());

    Saves().Set("Orca.Keeper.Photo", Blob({4, 5}));
    EXPECT_TRUE(Saves().TryGetDirectWritable("Orca.Keeper.Photo", read)) << "from memory before any write";
    EXPECT_EQ(read.bytes, (std::vector<std::uint8_t>{4, 5}));
}

TEST_F(SaveSystemTest, KeysThatCouldLeaveDirectPathAreRefusedAndValidKeysKeepTheirFileNames) {
    SaveSystem& saves = Saves();
    // The last key passes its length, 3, because a string built from the literal alone would end
    // at the null byte and become the valid key "a".
    const std::string unsafe[] = {"../escape", "a/b", "/absolute", "a\\b", "..", "a..b", std::string("a\0b", 3)};
    for (const std::string& key : unsafe) {
        log.Clear();
        saves.Set(key, Blob({1, 2}));
        // The result of DirectKeyProblem is dereferenced, so it must hold a text for every key in
        // the list, and that same text is expected in the log.
        EXPECT_TRUE(log.Contains(LogLevel::Error, *SaveSystem::DirectKeyProblem(key))) << key;
        EXPECT_THAT(*SaveSystem::DirectKeyProblem(key), HasSubstr("cannot name a file in DirectPath")) << key;
        Blob read;
        EXPECT_FALSE(saves.TryGetDirectWritable(key, read)) << key;
        EXPECT_THROW(SaveSystem::GetDirectWriteablePath(key), std::invalid_argument) << key;
    }
    saves.Set("Orca.Keeper.Photo", Blob({7}));
    saves.Write();

    // The listing includes directories and must match exactly, so a file that a refused key had
    // left anywhere under the temporary directory would show up as an extra name.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TempDir()))
        names.push_back(std::filesystem::relative(entry.path(), TempDir()).string());
    EXPECT_THAT(names, ::testing::UnorderedElementsAre("Save.dat", "DirectPath", "DirectPath/Orca.Keeper.Photo.dat"));
}

TEST_F(SaveSystemTest, AnUnusableDataDirectoryIsReportedOnceAndTheSessionPlaysOnInMemory) {
    const std::string blocked = (TempDir() / "blocked").string();
    // An ordinary file takes the place where the data directory should be, so creating the
    // directory must fail.
    FileSystem::WriteAllBytes(blocked, {1});
    Platform::DataDirectory::SetOverride(blocked);

    KeeperSystem& keeper = Keeper();
    EXPECT_FALSE(Saves().IsDiskUsable());
    EXPECT_EQ(keeper.level, 1);
    keeper.level = 8;
    Pause();
    // The first resume of a session is skipped, so it takes a second one to cause a reload.
    Resume();
    Resume();  // reloads: from the backup the preference store keeps in memory
    EXPECT_EQ(keeper.level, 8);
    RunFrames(90 * 60);
    Pause();

    // Two pauses, a reload and a periodic save all run without a usable disk, yet the total must
    // stay at one error and no warning.
    int errors = 0;
    for (const auto& entry : log.Entries()) {
        if (entry.level == LogLevel::Error) ++errors;
        EXPECT_NE(entry.level, LogLevel::Warning) << entry.message;
    }
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "The data directory cannot be used, so this session's progress is kept in memory only: "
                             "Cannot create directory '" +
                                 blocked + "': Not a directory"));
    EXPECT_EQ(FileSystem::ReadAllBytes(blocked), std::vector<std::uint8_t>{1}) << "the file in the way is untouched";
}

TEST_F(SaveSystemTest, DestroyingTheSaveSystemWhileTheRegistryLivesMakesNoNewOne) {
    CreateRegistry();
    Saves().GetGameObject().DestroyImmediate();

    // The registry and the scene are asked separately, since a component created anew during the
    // teardown could sit in the scene without being registered.
    EXPECT_FALSE(Orca::IsRegistered<SaveSystem>());
    EXPECT_EQ(engine().Scenes().FindComponent<SaveSystem>(), nullptr);
}

}  // namespace
}  // namespace OrcaWorks::Systems
