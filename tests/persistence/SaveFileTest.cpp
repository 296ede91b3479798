// The save file, its backup in the preference store, and what a read makes of missing or broken ones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "persistence/KeeperSystem.h"
#include "persistence/SaveSystem.h"
#include "platform/storage/Base64.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/PreferenceStore.h"

namespace OrcaWorks::Systems {
namespace {

using Platform::FileSystem;
using Platform::LogLevel;
using Testing::KeeperSystem;
using ::testing::StartsWith;

// Runs the save system through whole sessions and checks what reaches the disk and what the
// following session makes of it. A typical test saves a level, harms or swaps files between two
// sessions, lets Keeper() load and Pause() write, then looks at the log, the save file and the
// backup. The order matters: damage meant for the load has to be done before the session's first
// Keeper() or Saves(), since that is when the files are read. Tests clear the log after the damage
// when only the new session's messages count.
constexpr const char* BACKUP_WARNING = "Save data is being read from the preference-store backup: TrailKnot_BACKUP";

class SaveFileTest : public Testing::SaveTest {
protected:
    std::vector<std::string> Warnings() const {
        std::vector<std::string> texts;
        for (const auto& e : log.Entries())
            if (e.level == LogLevel::Warning) texts.push_back(e.message);
        return texts;
    }
    static void WriteText(const std::string& path, const std::string& text) {
        FileSystem::WriteAllBytes(path, {text.begin(), text.end()});
    }
    // The backup as the preference file on disk holds it.
    std::vector<std::uint8_t> BackupOnDisk() const {
        // Opens a second store on the same file, so the result is what was really flushed and not
        // what the running store holds in memory.
        Platform::PreferenceStore stored(PreferenceFile());
        return Platform::Base64::Decode(stored.GetString(SaveSystem::SavePrefsBackupKey()));
    }
};

TEST_F(SaveFileTest, AFirstRunKeepsTheDefaultsAndWritesThemAtTheFirstPause) {
    KeeperSystem& keeper = Keeper();

    EXPECT_TRUE(log.Contains(LogLevel::Information, "First run..."));
    EXPECT_TRUE(Saves().IsFirstRun());
    EXPECT_EQ(keeper.level, 1);
    // With nothing to load, the post-load step does not run.
    EXPECT_EQ(keeper.postLoads, 0);
    // Starting with the defaults writes nothing; the files appear only at the pause below.
    EXPECT_FALSE(SaveSystem::HasSave());
    EXPECT_FALSE(SaveSystem::HasBackup());

    Pause();

    EXPECT_TRUE(SaveSystem::HasSave());
    EXPECT_TRUE(SaveSystem::HasBackup());
    // Checks the stored type as well as the value: at() throws if the key is missing, and std::get
    // if the entry is not an int.
    EXPECT_EQ(std::get<int>(ReadSaveFile().at(KeeperSystem::LEVEL_KEY)), 1);
    EXPECT_EQ(BackupOnDisk(), FileSystem::ReadAllBytes(SaveFile())) << "the backup holds the file's bytes";
}

// Deleted and Emptied differ: an absent save file goes straight to the backup, while one of zero
// bytes counts as a reading error first.
enum class Damage { None, Deleted, Garbage, Truncated, Emptied };

struct DamageCase {
    const char* name;
    Damage saveFile;
    // This file holds the backup, so harming it takes the fall-back away.
    Damage preferenceFile;
    bool recovered;                          // the saved level comes back
    std::vector<std::string> warningStarts;  // each must begin some warning
};

class DamagedFileTest : public SaveFileTest, public ::testing::WithParamInterface<DamageCase> {
protected:
    static void Harm(const std::string& path, Damage damage) {
        switch (damage) {
            case Damage::None: break;
            case Damage::Deleted: FileSystem::DeleteFile(path); break;
            // The escape ends at \x02 because n is not a hexadecimal digit; a letter from a to f
            // there would be taken into it.
            case Damage::Garbage: WriteText(path, "\x01\x02not a save {{{"); break;
            case Damage::Truncated: {
                std::vector<std::uint8_t> bytes = FileSystem::ReadAllBytes(path);
                // Keeps the first half of the bytes, so the file begins well and breaks off in the
                // middle.
                bytes.resize(bytes.size() / 2);
                FileSystem::WriteAllBytes(path, bytes);
                break;
            }
            case Damage::Emptied: FileSystem::WriteAllBytes(path, {}); break;
        }
    }
};

TEST_P(DamagedFileTest, AMissingOrBrokenFileIsAWarningAndAFallBackNeverACrash) {
    const DamageCase& c = GetParam();
    SaveLevelAndRestart(42);
    Harm(SaveFile(), c.saveFile);
    Harm(PreferenceFile(), c.preferenceFile);
    // Drops what the saving session logged, so the checks below see only the session that meets
    // the damage.
    log.Clear();

    EXPECT_EQ(Keeper().level, c.recovered ? 42 : 1);
    EXPECT_EQ(Saves().IsFirstRun(), !c.recovered);
    EXPECT_EQ(log.Contains(LogLevel::Information, "First run..."), !c.recovered);
    Pause();  // a broken preference file shows when the store is first used, which may be here
    for (const std::string& start : c.warningStarts) EXPECT_THAT(Warnings(), ::testing::Contains(StartsWith(start)));
    // A whole save file must be used without turning to the backup, even when the preference file
    // is the broken one.
    if (c.saveFile == Damage::None) {
        EXPECT_THAT(Warnings(), ::testing::Not(::testing::Contains(BACKUP_WARNING)));
    }

    // The pause above has rewritten the files, so this session has to get the same level without
    // any recovery table of its own.
    RestartApplication();
    EXPECT_EQ(Keeper().level, c.recovered ? 42 : 1) << "the next session reads what the fall-back gave";
}

// Only the beginnings are compared, since the messages go on with a path or a parser's detail.
const std::string READING_ERROR = "Reading error: ";
const std::string PREFERENCE_WARNING = "Preference file '";

// Level 42 comes back as long as one of the two files is whole; the three rows where neither is
// expect the default, 1. Both files deleted looks just like a first run, so that row names no
// warning.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedFileTest,
    ::testing::Values(
        DamageCase{"SaveDeleted", Damage::Deleted, Damage::None, true, {BACKUP_WARNING}},
        DamageCase{"SaveGarbage", Damage::Garbage, Damage::None, true, {READING_ERROR, BACKUP_WARNING}},
        DamageCase{"SaveTruncated", Damage::Truncated, Damage::None, true, {READING_ERROR, BACKUP_WARNING}},
        DamageCase{"SaveEmptied", Damage::Emptied, Damage::None, true, {READING_ERROR, BACKUP_WARNING}},
        DamageCase{"SaveGarbageWithoutBackup", Damage::Garbage, Damage::Deleted, false, {READING_ERROR}},
        DamageCase{"PreferencesGarbage", Damage::None, Damage::Garbage, true, {PREFERENCE_WARNING}},
        DamageCase{"PreferencesTruncated", Damage::None, Damage::Truncated, true, {PREFERENCE_WARNING}},
        DamageCase{"BothGarbage", Damage::Garbage, Damage::Garbage, false, {READING_ERROR, PREFERENCE_WARNING}},
        DamageCase{"BothDeleted", Damage::Deleted, Damage::Deleted, false, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct HostileCase {
    const char* name;
    // The saved file's JSON (holding level 42 and the other fields) turned into the hostile bytes.
    std::function<std::string(nlohmann::json)> harm;
    // 42 where the harm hits another field, 1 where it hits the level itself or makes the whole
    // file unreadable.
    int level;  // what the next session plays with
    const char* warning;
};

class HostileSaveFileTest : public SaveFileTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileSaveFileTest, ADamagedFileKeepsWhatCanBeReadAndIsKeptAsideBeforeTheNextWrite) {
    const HostileCase& c = GetParam();
    SaveLevelAndRestart(42);
    // The harm starts from a save the game really wrote, so what a case leaves alone is valid.
    const std::string hostile = c.harm(nlohmann::json::parse(Platform::FileSystem::ReadAllBytes(SaveFile())));
    WriteText(SaveFile(), hostile);
    FileSystem::DeleteFile(PreferenceFile());  // no backup to fall back on
    log.Clear();

    EXPECT_EQ(Keeper().level, c.level);
    EXPECT_EQ(Keeper().sound, true);
    EXPECT_THAT(Warnings(), ::testing::Contains(::testing::HasSubstr(c.warning)));
    for (const std::string& warning : Warnings()) EXPECT_LT(warning.size(), 400u) << "a bad value is quoted short";
    // The copy is made while loading, before the pause: the next write replaces the save file and
    // would otherwise destroy the only evidence.
    EXPECT_THAT(Warnings(), ::testing::Contains("The damaged save file was kept as '" + SaveFile() + ".corrupt'"));

    Pause();
    // The oversized case is longer than MAX_SAVE_FILE_BYTES by the length of the real save, so
    // reading it back needs a higher limit than a save gets.
    EXPECT_EQ(FileSystem::ReadAllBytes(SaveFile() + ".corrupt", 2 * SaveSystem::MAX_SAVE_FILE_BYTES),
              std::vector<std::uint8_t>(hostile.begin(), hostile.end()));
    EXPECT_EQ(std::get<int>(ReadSaveFile().at(KeeperSystem::LEVEL_KEY)), c.level) << "the new file is whole";

    RestartApplication();
    WriteText(SaveFile(), hostile);
    // Unlike the first time there is now a backup, written by the pause, but it holds the same
    // level, so the expectation stands whichever source is used.
    EXPECT_EQ(Keeper().level, c.level);
    EXPECT_TRUE(FileSystem::FileExists(SaveFile() + ".corrupt-2")) << "a second damaged file keeps the first copy";
}

// Splices the nested value in as text. The old history entry goes first so that the key does not
// appear twice, and pop_back drops the document's closing brace, which the last of the two braces
// at the end restores. Depth 2 gives "value": [[]]}}. At least one other entry must remain, or the
// added comma would make the JSON invalid.
std::string Nest(nlohmann::json save, std::size_t depth) {
    save.erase(KeeperSystem::HISTORY_KEY);
    std::string text = save.dump();
    text.pop_back();
    return text + R"(, "Orca.Keeper.History": {"type": "stack", "value": )" + std::string(depth, '[') +
           std::string(depth, ']') + "}}";
}

// The first and last rows lose an intact level because the file is refused as a whole. In the last
// one the added spaces leave the JSON valid, so its size alone is the reason.
INSTANTIATE_TEST_SUITE_P(
    Hostiles, HostileSaveFileTest,
    ::testing::Values(
        HostileCase{"DeepNesting", [](nlohmann::json save) { return Nest(save, 50'000); }, 1, "nests deeper"},
        HostileCase{"UnknownTypeTag",
                    [](nlohmann::json save) {
                        // Only the tag is wrong and only the gold is affected: the level beside it
                        // must still load as 42.
                        save[KeeperSystem::GOLD_KEY]["type"] = "decimal";
                        return save.dump();
                    },
                    42, "unknown type \"decimal\""},
        HostileCase{"IntBeyond32Bits",
                    [](nlohmann::json save) {
                        // This is 2 to the power of 32, which a plain narrowing to 32 bits would
                        // silently turn into level 0.
                        save[KeeperSystem::LEVEL_KEY]["value"] = 4'294'967'296LL;
                        return save.dump();
                    },
                    1, "not an int: 4294967296"},
        HostileCase{"TagNotMatchingItsValue",
                    [](nlohmann::json save) {
                        save[KeeperSystem::GOLD_KEY]["type"] = "bool";
                        return save.dump();
                    },
                    42, "not a bool: 0.5"},
        HostileCase{"HugeBadValue",
                    [](nlohmann::json save) {
                        // A string of a million digits, not a number. The warning has to give its
                        // length, or it would break the 400-character bound in the test.
                        save[KeeperSystem::LEVEL_KEY]["value"] = std::string(1'000'000, '9');
                        return save.dump();
                    },
                    1, "(1000000 bytes)"},
        HostileCase{"LargerThanAnySave",
                    [](nlohmann::json save) { return save.dump() + std::string(SaveSystem::MAX_SAVE_FILE_BYTES, ' '); },
                    1, "larger than 16777216 bytes"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SaveFileTest, ASaveWrittenBeforeWritesWereNumberedStillLoadsAndIsNumberedAtTheNextWrite) {
    WriteText(SaveFile(), R"({
  "Orca.Keeper.Level": {"type": "int", "value": 12},
  "Orca.Keeper.IsSoundEnabled": {"type": "bool", "value": false},
  "Orca.Keeper.History": {"type": "stack", "value": ["GameMenuState", "GamePlayState"]},
  "Orca.Keeper.Scores": {"type": "record", "value": {"name": "SavedScores",
      "fields": {"FinalScore": {"type": "double", "value": 7.5}, "Best": {"type": "int", "value": 3}}}}
})");

    EXPECT_EQ(Keeper().level, 12);
    EXPECT_FALSE(Keeper().sound);
    EXPECT_EQ(Keeper().history, (Platform::SaveStack{"GameMenuState", "GamePlayState"}));
    EXPECT_EQ(Keeper().scores, (Testing::Scores{7.5, 3}));
    // Neither the missing write number nor fields this text leaves out, such as the gold, count as
    // damage.
    EXPECT_TRUE(Warnings().empty());
    EXPECT_FALSE(Saves().HasKey(SaveSystem::WRITE_NUMBER_KEY));

    Pause();
    // Counting begins at 1 when the loaded save has no number.
    EXPECT_EQ(std::get<int>(ReadSaveFile().at(SaveSystem::WRITE_NUMBER_KEY)), 1);
}

TEST_F(SaveFileTest, TemporariesLeftByADeadWriterAreRemovedAtStart) {
    SaveLevelAndRestart(42);
    const std::string directPath = SaveSystem::GetDirectWriteablePath("");
    FileSystem::CreateDirectory(directPath);
    // One leftover in each place that gets written: beside the save file, beside the preference
    // file and in the folder of direct values. They are the 3 in the log message below.
    for (const std::string& path : {SaveFile() + ".tmp-Ab12Cd", PreferenceFile() + ".tmp-000000",
                                    FileSystem::Join(directPath, "Orca.Keeper.Avatar.dat.tmp-zzzzzz")})
        WriteText(path, "half a save");

    // This starts the session and with it the clean-up, so it has to come before the folder is
    // listed.
    EXPECT_EQ(Keeper().level, 42);

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TempDir()))
        names.push_back(entry.path().filename().string());
    // The listing is recursive, so it shows the avatar inside DirectPath too: the real file stays
    // while the temporary named after it goes.
    EXPECT_THAT(
        names, ::testing::UnorderedElementsAre("Save.dat", "preferences.json", "DirectPath", "Orca.Keeper.Avatar.dat"));
    EXPECT_TRUE(log.Contains(LogLevel::Information, "Removed 3 unfinished temporary save files"));
}

TEST_F(SaveFileTest, WritesReplaceTheFilesWholeAndLeaveNothingBehind) {
    Keeper().level = 5;
    Pause();
    // The second round matters, because only then are there existing files to replace.
    Keeper().level = 6;
    Pause();

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(TempDir()))
        names.push_back(entry.path().filename().string());
    EXPECT_THAT(names, ::testing::UnorderedElementsAre("Save.dat", "preferences.json", "DirectPath"));
    EXPECT_EQ(std::get<int>(ReadSaveFile().at(KeeperSystem::LEVEL_KEY)), 6);
    EXPECT_EQ(BackupOnDisk(), FileSystem::ReadAllBytes(SaveFile()));
}

TEST_F(SaveFileTest, AFailedWriteIsAWarningAndTheBackupStillTakesTheNewState) {
    Keeper();
    // Puts a folder where the save file belongs. The child inside keeps it from being removed as
    // an empty one, so the write cannot succeed.
    FileSystem::CreateDirectory(FileSystem::Join(SaveFile(), "in the way"));
    Keeper().level = 7;
    Pause();

    EXPECT_THAT(Warnings(), ::testing::Contains(StartsWith("Writing error: ")));
    RestartApplication();
    // The folder is still in the way after the restart, which leaves the backup as the only source
    // of the 7.
    EXPECT_EQ(Keeper().level, 7) << "read back from the backup";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, BACKUP_WARNING));
}

TEST_F(SaveFileTest, DeleteSaveRemovesTheFileAndTheDirectValues) {
    // Gives the pause a direct value to write, so there is something in that folder to delete.
    Keeper().avatar.bytes = {1};
    Pause();
    ASSERT_TRUE(FileSystem::DirectoryExists(SaveSystem::GetDirectWriteablePath("")));

    // Leaves the backup alone, and a start without a save file reads the backup. A full reset
    // therefore needs DeleteBackup as well.
    SaveSystem::DeleteSave();

    EXPECT_FALSE(SaveSystem::HasSave());
    EXPECT_FALSE(FileSystem::DirectoryExists(SaveSystem::GetDirectWriteablePath("")));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Save deleted successfully: " + SaveFile()));
    EXPECT_TRUE(SaveSystem::HasBackup()) << "the backup is deleted on its own";
    SaveSystem::DeleteBackup();
    EXPECT_FALSE(SaveSystem::HasBackup());
}

// The data directory's files are its own: a link in the place of one never makes the save system read, write or
// remove anything elsewhere.
class SaveDataLinkTest : public SaveFileTest {
protected:
    // Moves the data directory one level down, so that a neighbour outside it can exist within the
    // same temporary folder. The override has to be set before a test first calls Keeper() or
    // Saves().
    void SetUp() override {
        SaveFileTest::SetUp();
        outside = TempDir() / "outside";
        data = TempDir() / "data";
        std::filesystem::create_directories(outside);
        std::filesystem::create_directories(data);
        Platform::DataDirectory::SetOverride(data.string());
    }
    std::string Outside(const std::string& name) const { return (outside / name).string(); }
    static std::string Text(const std::string& path) {
        const std::vector<std::uint8_t> bytes = FileSystem::ReadAllBytes(path);
        return {bytes.begin(), bytes.end()};
    }

    std::filesystem::path outside;  // beside the data directory, not in it
    std::filesystem::path data;
};

TEST_F(SaveDataLinkTest, ADirectPathThatIsALinkIsNeitherCleanedNorWrittenNorRead) {
    // Named like a leftover temporary, so a clean-up that followed the link would delete it.
    WriteText(Outside("notes.txt.tmp-Ab12Cd"), "someone else's");
    WriteText(Outside(std::string(KeeperSystem::AVATAR_KEY) + ".dat"), "theirs");
    std::filesystem::create_directory_symlink(outside, data / "DirectPath");

    // A changed avatar makes the pause want to write to the very name that exists behind the link.
    Keeper().avatar = Testing::Blob({1, 2, 3});
    Pause();
    EXPECT_EQ(Text(Outside("notes.txt.tmp-Ab12Cd")), "someone else's") << "the start-up clean-up stays home";
    EXPECT_EQ(Text(Outside(std::string(KeeperSystem::AVATAR_KEY) + ".dat")), "theirs");
    EXPECT_THAT(Warnings(), ::testing::Contains(::testing::HasSubstr("DirectPath' is not a folder of the data")));
    // The flag covers the direct values too: it stays false although the save file went through.
    EXPECT_FALSE(Saves().WroteToDisk());
    EXPECT_TRUE(FileSystem::FileExists(SaveFile())) << "the save file itself is written";

    RestartApplication();
    Testing::Blob avatar;
    EXPECT_FALSE(Saves().TryGetDirectWritable(KeeperSystem::AVATAR_KEY, avatar)) << "nothing is read through the link";
}

TEST_F(SaveDataLinkTest, ASaveFileThatIsALinkIsNotReadAndTheNextWriteReplacesTheLinkOnly) {
    SaveLevelAndRestart(42);
    // A valid save with level 42, so that loading level 1 below proves the link was not followed
    // and not merely that the target was unreadable.
    const std::vector<std::uint8_t> elsewhere = FileSystem::ReadAllBytes(SaveFile());
    FileSystem::WriteAllBytes(Outside("Save.dat"), elsewhere);
    RestartApplication();
    // Without this the backup would supply 42 and hide whether the link was read.
    FileSystem::DeleteFile((data / "preferences.json").string());
    // A link cannot be created over an existing file.
    FileSystem::DeleteFile(SaveFile());
    std::filesystem::create_symlink(Outside("Save.dat"), SaveFile());

    EXPECT_EQ(Keeper().level, 1) << "the save elsewhere is not taken";
    EXPECT_THAT(Warnings(), ::testing::Contains(::testing::HasSubstr("Save.dat: is a link")));
    Keeper().level = 5;
    Pause();
    EXPECT_TRUE(Saves().WroteToDisk());
    // The write puts a regular file in the link's place; writing through it would have changed the
    // target compared below.
    EXPECT_FALSE(FileSystem::IsLink(SaveFile()));
    EXPECT_EQ(FileSystem::ReadAllBytes(Outside("Save.dat")), elsewhere) << "what the link pointed at is untouched";
}

// A folder named as the old write probe was made a usable directory look unusable: progress stayed in memory.
TEST_F(SaveDataLinkTest, AFolderInTheDataDirectoryDoesNotStopTheSaveFromBeingWritten) {
    std::filesystem::create_directory(data / ".write-test");
    Keeper().level = 9;
    Pause();
    EXPECT_TRUE(Saves().IsDiskUsable());
    EXPECT_TRUE(Saves().WroteToDisk());
    // Reads the file itself, so the two flags above are not taken at their word.
    EXPECT_EQ(std::get<int>(ReadSaveFile().at(KeeperSystem::LEVEL_KEY)), 9);
}

}  // namespace
}  // namespace OrcaWorks::Systems
