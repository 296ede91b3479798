/*
 * Checks that values turned into save values survive both file formats unchanged, and that reading
 * one as the wrong type fails with a message naming what was found and what was wanted. A sample
 * record type supplies its own converter, so game-defined records take the same route as the
 * built-in types: value to save value, through the serializer as text or binary, and back. The
 * remaining tests stay in memory, feeding mismatched values straight to the converters and
 * overwriting a record field.
 */
#include "platform/storage/SaveValueConverter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/storage/SaveSerializer.h"

namespace OrcaWorks::Platform {

// A game-side record, converted the way game code does it.
struct SavedScores {
    double FinalScore = 0;
    double BestScore = 0;
    // The round-trip test compares whole records with this.
    bool operator==(const SavedScores&) const = default;
};

// A specialization has to sit in the namespace of the primary template, which is why this comes
// before the anonymous namespace.
template <>
struct SaveValueConverter<SavedScores> {
    static SaveValue ToValue(const SavedScores& scores) {
        SaveRecord record("SavedScores");
        record.Set("FinalScore", scores.FinalScore);
        record.Set("BestScore", scores.BestScore);
        return record;
    }
    static SavedScores FromValue(const SaveValue& value) {
        const SaveRecord record = SaveValueConverter<SaveRecord>::FromValue(value);
        // The type name is checked before any field is read. A SavedLevels record with the same
        // two double fields would otherwise be accepted as scores.
        record.ExpectType("SavedScores");
        return {record.Get<double>("FinalScore"), record.Get<double>("BestScore")};
    }
};

namespace {

using ::testing::HasSubstr;

template <typename T>
T ThroughTheFile(const T& value, SaveFormat format) {
    // The converted value travels as the single entry of a dictionary, and the same format must be
    // given for writing and reading.
    const SaveDictionary read = SaveSerializer::Deserialize(
        SaveSerializer::Serialize({{"key", SaveValueConverter<T>::ToValue(value)}}, format), format);
    return SaveValueConverter<T>::FromValue(read.at("key"));
}

TEST(StorageSaveValueTest, EveryConvertedTypeComesBackFromTheFile) {
    for (const SaveFormat format : {SaveFormat::JSON, SaveFormat::Binary}) {
        EXPECT_EQ(ThroughTheFile(7, format), 7);
        EXPECT_EQ(ThroughTheFile(true, format), true);
        EXPECT_EQ(ThroughTheFile(2.5, format), 2.5);
        // A bare literal would deduce T as a char array, so the string is built explicitly.
        EXPECT_EQ(ThroughTheFile(std::string("GOLD"), format), "GOLD");
        EXPECT_EQ(ThroughTheFile(SaveStack{"GameReadyState", "GamePlayState"}, format),
                  (SaveStack{"GameReadyState", "GamePlayState"}));
        // Whole numbers are deliberate here: 120 must come back from the file as a double, because
        // reading an int field as double is an error.
        EXPECT_EQ(ThroughTheFile(SavedScores{120, 340}, format), (SavedScores{120, 340}));
    }
}

TEST(StorageSaveValueTest, ReadingAnotherTypeIsAnErrorNamingBothTypes) {
    struct Case {
        std::function<void()> read;
        const char* message;
    };
    SaveRecord otherRecord("SavedLevels");
    otherRecord.Set("FinalScore", 1.0);
    otherRecord.Set("BestScore", 2.0);
    SaveRecord intField("SavedScores");
    // The literal 1 makes this an int field, while BestScore stays a double, so only FinalScore
    // can be the field reported.
    intField.Set("FinalScore", 1);
    intField.Set("BestScore", 2.0);
    SaveRecord missingField("SavedScores");
    missingField.Set("FinalScore", 1.0);

    const Case cases[] = {
        {[] { SaveValueConverter<double>::FromValue(3); }, "Saved value has type int, expected double"},
        {[] { SaveValueConverter<int>::FromValue(3.0); }, "Saved value has type double, expected int"},
        {[] { SaveValueConverter<int>::FromValue(true); }, "Saved value has type bool, expected int"},
        {[] { SaveValueConverter<bool>::FromValue(1); }, "Saved value has type int, expected bool"},
        {[] { SaveValueConverter<std::string>::FromValue(SaveStack{}); }, "has type stack, expected string"},
        {[] { SaveValueConverter<SaveStack>::FromValue(std::string("a")); }, "has type string, expected stack"},
        {[] { SaveValueConverter<SavedScores>::FromValue(2.0); }, "has type double, expected record"},
        {[&] { SaveValueConverter<SavedScores>::FromValue(otherRecord); },
         "Saved record is a SavedLevels, expected a SavedScores"},
        {[&] { SaveValueConverter<SavedScores>::FromValue(intField); },
         "Field FinalScore of saved record SavedScores has type int, expected double"},
        {[&] { SaveValueConverter<SavedScores>::FromValue(missingField); },
         "Saved record SavedScores has no field BestScore"},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            // Reached only when the read returns without throwing. The failure is recorded and the
            // loop goes on to the next case.
            ADD_FAILURE() << "no error, expected: " << c.message;
        } catch (const std::runtime_error& e) {
            // A substring match lets some cases list just the tail of the message.
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

TEST(StorageSaveValueTest, SettingARecordFieldAgainReplacesItInPlace) {
    SaveRecord record("SavedScores");
    record.Set("FinalScore", 1.0);
    record.Set("BestScore", 2.0);
    // The new value is an int where a double stood, so replacing a field may change its type as
    // well.
    record.Set("FinalScore", 5);

    // Asserted, since the next line indexes the list.
    ASSERT_EQ(record.Fields().size(), 2u);
    EXPECT_EQ(record.Fields()[0].first, "FinalScore");
    EXPECT_EQ(record.Get<int>("FinalScore"), 5);
    // Find reports an absent field with null, whereas Get throws for one.
    EXPECT_EQ(record.Find("Missing"), nullptr);
}

}  // namespace
}  // namespace OrcaWorks::Platform
