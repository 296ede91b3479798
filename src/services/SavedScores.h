// The score record kept in the save file: the score last recorded and the best one.
#pragma once

#include <algorithm>

#include "platform/storage/SaveRecord.h"
#include "platform/storage/SaveValueConverter.h"

namespace OrcaWorks::Systems {

// Holds the last recorded score and the best one, and converts them to and from a save record.
// Both directions use the same type name and field names, so changing one of these strings stops
// it matching saves already written.
struct SavedScores {
    double FinalScore = 0;
    double BestScore = 0;

    // With a best of 50, adding 30 leaves FinalScore at 30 and BestScore at 50.
    void Add(double currentScore) {
        FinalScore = currentScore;
        BestScore = std::max(BestScore, currentScore);
    }
    void Reset() { FinalScore = BestScore = 0; }
};

}  // namespace OrcaWorks::Systems

namespace OrcaWorks::Platform {

template <>
struct SaveValueConverter<Systems::SavedScores> {
    static SaveValue ToValue(const Systems::SavedScores& scores) {
        SaveRecord record("SavedScores");
        record.Set("FinalScore", scores.FinalScore);
        record.Set("BestScore", scores.BestScore);
        return record;
    }
    static Systems::SavedScores FromValue(const SaveValue& value) {
        const SaveRecord record = SaveValueConverter<SaveRecord>::FromValue(value);
        record.ExpectType("SavedScores");
        // The values fill the struct in declaration order; as both are doubles, reordering the
        // fields would swap them without an error.
        return {record.Get<double>("FinalScore"), record.Get<double>("BestScore")};
    }
};

}  // namespace OrcaWorks::Platform
