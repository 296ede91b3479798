// A system with one saved field of every kind the save file holds, and the fixture the save tests share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/BaseSystem.h"
#include "framework/IDirectWritable.h"
#include "framework/Orca.h"
#include "persistence/SaveSystem.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/SaveRecord.h"
#include "platform/storage/SaveSerializer.h"
#include "platform/storage/SaveValueConverter.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Testing {

// A small record, saved the way the game saves its scores.
struct Scores {
    double finalScore = 0.0;
    int best = 0;
    bool operator==(const Scores&) const = default;
};

}  // namespace OrcaWorks::Testing

// A Scores is stored as a record named "SavedScores" with a double and an int field. The two
// methods must agree on that name and on both field names, since a read finds the fields by name.
template <>
struct OrcaWorks::Platform::SaveValueConverter<OrcaWorks::Testing::Scores> {
    static SaveValue ToValue(const Testing::Scores& scores) {
        SaveRecord record("SavedScores");
        record.Set("FinalScore", scores.finalScore);
        record.Set("Best", scores.best);
        return record;
    }
    static Testing::Scores FromValue(const SaveValue& value) {
        const SaveRecord record = SaveValueConverter<SaveRecord>::FromValue(value);
        // The record's name is checked before any field is read.
        record.ExpectType("SavedScores");
        // The braces fill Scores in the order its fields are declared, so these reads must stay in
        // the order finalScore, best.
        return {record.Get<double>("FinalScore"), record.Get<int>("Best")};
    }
};

namespace OrcaWorks::Testing {

// Raw bytes kept in a file of their own.
struct Blob : Systems::IDirectWritable {
    Blob() = default;
    explicit Blob(std::vector<std::uint8_t> b) : bytes(std::move(b)) {}
    std::vector<std::uint8_t> GetByteArray() const override { return bytes; }
    void SetWritable(const std::vector<std::uint8_t>& byteArray) override { bytes = byteArray; }
    // The clone is a full copy with its own bytes, so later changes to this blob do not reach it.
    std::shared_ptr<Systems::IDirectWritable> CloneWritable() const override { return std::make_shared<Blob>(*this); }
    std::vector<std::uint8_t> bytes;
};

// The fields start with values that mostly differ from SetDefaults (level 0 against 1, sound false
// against true, gold 0.0 against 0.5), so a test can tell whether the defaults were applied.
class KeeperSystem : public Systems::BaseSystem<KeeperSystem> {
public:
    static constexpr const char* LEVEL_KEY = "Orca.Keeper.Level";
    static constexpr const char* SOUND_KEY = "Orca.Keeper.IsSoundEnabled";
    static constexpr const char* GOLD_KEY = "Orca.Keeper.Gold";
    static constexpr const char* HISTORY_KEY = "Orca.Keeper.History";
    static constexpr const char* SCORES_KEY = "Orca.Keeper.Scores";
    static constexpr const char* AVATAR_KEY = "Orca.Keeper.Avatar";
    // Being static, the value outlives the system object and a restart. SaveTest::SetUp puts it
    // back to 1 so that a change does not leak into the next test.
    static inline int defaultLevel = 1;  // a test may change it between sessions

    int level = 0;
    bool sound = false;
    double gold = 0.0;
    Platform::SaveStack history;
    Scores scores;
    Blob avatar;
    // Stays 0 in a first run, is 1 after a session has loaded a save, and grows by one with each
    // reload.
    int postLoads = 0;

    void DescribeSavedFields(Systems::SavedFieldList& fields) override {
        fields.Add(LEVEL_KEY, level);
        fields.Add(SOUND_KEY, sound);
        fields.Add(GOLD_KEY, gold);
        fields.Add(HISTORY_KEY, history);
        fields.Add(SCORES_KEY, scores);
        // A Blob is an IDirectWritable, so this value goes to a file of its own and not into the
        // save file with the other five.
        fields.Add(AVATAR_KEY, avatar);
    }
    void SetDefaults() override {
        level = defaultLevel;
        sound = true;
        gold = 0.5;
        history = {"GameMenuState"};
        scores = {};
        avatar = {};
    }
    void PostLoad() override { ++postLoads; }
};

class SaveTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        KeeperSystem::defaultLevel = 1;
    }

    static Systems::SaveSystem& Saves() { return *Systems::Orca::GetSystem<Systems::SaveSystem>(); }
    static KeeperSystem& Keeper() { return *Systems::Orca::GetSystem<KeeperSystem>(); }
    void Pause() { engine().SetApplicationPaused(true); }
    void Resume() { engine().SetApplicationPaused(false); }

    static std::string SaveFile() { return Systems::SaveSystem::SaveFullPath(); }
    std::string PreferenceFile() const { return (TempDir() / "preferences.json").string(); }
    // The save file as the serializer reads it (JSON).
    static Platform::SaveDictionary ReadSaveFile() {
        // The bytes are decoded as JSON whatever format the session uses, so this helper fits only
        // saves written as JSON.
        return Platform::SaveSerializer::Deserialize(Platform::FileSystem::ReadAllBytes(SaveFile()),
                                                     Platform::SaveFormat::JSON);
    }
    // A first session that saves `level` to disk, then a restart.
    void SaveLevelAndRestart(int savedLevel) {
        Keeper().level = savedLevel;
        // The pause is what writes the level to disk. After the restart, files are not read until
        // the keeper is first fetched, so a test can damage them or change defaultLevel before
        // that.
        Pause();
        RestartApplication();
    }
};

}  // namespace OrcaWorks::Testing
