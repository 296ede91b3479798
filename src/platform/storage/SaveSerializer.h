// Turns the save dictionary into bytes and back, in a readable JSON form or a compact binary one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage/SaveFormat.h"
#include "platform/storage/SaveValue.h"

namespace OrcaWorks::Platform {

// Both forms hold the same tree: one entry per key, each with its type tag and its value,
//   {"Orca.Level.CurrentLevelNumber": {"type": "int", "value": 3},
//    "Orca.Game.History": {"type": "stack", "value": ["GameReadyState", "GamePlayState"]},
//    "Orca.Score.Scores": {"type": "record", "value": {"name": "SavedScores",
//                          "fields": {"FinalScore": {"type": "double", "value": 120.0}, ...}}}}
// JSON writes it as indented text, Binary as CBOR. Doubles that are not finite are written as the texts
// "NaN", "Infinity" and "-Infinity" so that they survive the JSON form.
//
// Reading is bounded: bytes nested deeper than MaxDepth are refused before any tree is built (a hostile file
// must not exhaust the stack), and errors quote at most a short excerpt of a bad value.
class SaveSerializer {
public:
    // Far above the five levels a record needs.
    static constexpr std::size_t MaxDepth = 32;

    // What a tolerant read gives: every entry that could be read, and one message for each entry left out.
    struct Reading {
        SaveDictionary dictionary;
        std::vector<std::string> skippedEntries;
    };

    // Throws std::runtime_error when the dictionary cannot be written in `format` (JSON needs UTF-8 texts).
    static std::vector<std::uint8_t> Serialize(const SaveDictionary& dictionary, SaveFormat format);

    // Throws std::runtime_error naming the problem (and the key, where one is known) for bytes that are
    // corrupt, truncated, in the other form, or not shaped like a save dictionary.
    static SaveDictionary Deserialize(const std::vector<std::uint8_t>& bytes, SaveFormat format);

    // Like Deserialize, but an entry that cannot be read (an unknown type tag, an int outside 32 bits, a tag
    // that does not match its value) is left out and described instead of failing the whole read. Still
    // throws for bytes that are not a save dictionary at all.
    static Reading DeserializeReadableEntries(const std::vector<std::uint8_t>& bytes, SaveFormat format);
};

}  // namespace OrcaWorks::Platform
