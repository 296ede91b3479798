/*
 * Checks how an ordered dictionary is saved and loaded through two parallel arrays of keys and
 * values. OnBeforeSerialize fills the arrays from the live pairs; OnAfterDeserialize rebuilds the
 * pairs from them and drops the arrays. The JSON form carries the same arrays as m_keys and
 * m_values. Arrays that are missing or differ in length leave the live pairs alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "util/SerializableDictionary.h"

namespace OrcaWorks::Utility {
namespace {

using Names = SerializableDictionary<std::string, int>;
using Keys = std::vector<std::string>;

// Selects the wrapped form for values: each list is written as an object with a data field instead
// of a bare nested array.
struct ListStorage : Storage<std::vector<int>> {};
using Lists = SerializableDictionary<std::string, std::vector<int>, ListStorage>;

// A product's own concrete class, as the board derives its cell table.
class ScoreTable : public SerializableDictionary<std::string, int> {};

// The keys are not alphabetical, so a sorted result cannot pass for insertion order.
Names Sample() {
    Names names;
    names.Add("zeta", 1);
    names.Add("alpha", 2);
    names.Add("mid", 3);
    return names;
}

TEST(SerializableDictionaryTest, BeforeSerializeMirrorsThePairsInEnumerationOrder) {
    Names names = Sample();
    // The arrays are optional: absent before the first serialization, which is not the same as
    // present but empty.
    EXPECT_FALSE(names.SerializedKeys().has_value());

    names.OnBeforeSerialize();

    EXPECT_EQ(names.SerializedKeys(), (Keys{"zeta", "alpha", "mid"}));
    EXPECT_EQ(names.SerializedValues(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(names.Count(), 3u);  // the live dictionary stays in use
}

TEST(SerializableDictionaryTest, AfterDeserializeRebuildsKeepingTheLastOfRepeatedKeysAndDropsTheArrays) {
    Names names = Sample();
    // Sets only the arrays; the sample's pairs stay live until the next call replaces them. There
    // b=1, a=2, b=3 ends as b=3, a=2, with b keeping its first place.
    names.SetSerializedArrays(Keys{"b", "a", "b"}, std::vector<int>{1, 2, 3});

    names.OnAfterDeserialize();

    EXPECT_EQ(names.Keys(), (Keys{"b", "a"}));
    EXPECT_EQ(names.at("b"), 3);
    EXPECT_EQ(names.at("a"), 2);
    EXPECT_FALSE(names.SerializedKeys().has_value());
    EXPECT_FALSE(names.SerializedValues().has_value());
}

TEST(SerializableDictionaryTest, AfterDeserializeWithUnusableArraysChangesNothing) {
    struct Case {
        const char* name;
        std::optional<Keys> keys;
        std::optional<std::vector<int>> values;
    };
    const std::vector<Case> cases = {
        {"different lengths", Keys{"a", "b"}, std::vector<int>{1}},
        {"keys missing", std::nullopt, std::vector<int>{1}},
        {"values missing", Keys{"a"}, std::nullopt},
    };
    for (const Case& c : cases) {
        Names names = Sample();
        names.SetSerializedArrays(c.keys, c.values);

        names.OnAfterDeserialize();

        EXPECT_EQ(names.Keys(), (Keys{"zeta", "alpha", "mid"})) << c.name;
        // A refused load keeps the arrays too, while a successful one drops them.
        EXPECT_EQ(names.SerializedKeys(), c.keys) << c.name;
        EXPECT_EQ(names.SerializedValues(), c.values) << c.name;
    }
}

TEST(SerializableDictionaryTest, JsonRoundTripKeepsInsertionOrder) {
    const nlohmann::json json = Sample();
    // JSON arrays compare element by element, so this also fixes the order, which an object keyed
    // by name would not keep, since nlohmann::json sorts its keys by default.
    EXPECT_EQ(json, nlohmann::json::parse(R"({"m_keys": ["zeta", "alpha", "mid"], "m_values": [1, 2, 3]})"));

    const auto loaded = json.get<Names>();
    EXPECT_EQ(loaded.Keys(), (Keys{"zeta", "alpha", "mid"}));
    EXPECT_EQ(loaded.Values(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(loaded.SerializedKeys().has_value());
}

TEST(SerializableDictionaryTest, JsonWithArraysOfDifferentLengthsLeavesTheDictionaryAlone) {
    Names names = Sample();
    // get_to loads into the filled dictionary, so surviving pairs can be seen; get<Names>() would
    // start from an empty one.
    nlohmann::json::parse(R"({"m_keys": ["a", "b"], "m_values": [1]})").get_to(names);

    EXPECT_EQ(names.Keys(), (Keys{"zeta", "alpha", "mid"}));
    // The arrays did arrive from the JSON; only the rebuild was refused.
    EXPECT_EQ(names.SerializedKeys(), (Keys{"a", "b"}));
}

TEST(SerializableDictionaryTest, WrappedValuesTravelInTheirStorage) {
    Lists lists;
    lists.Add("second", {2, 2});
    lists.Add("first", {1});

    const nlohmann::json json = lists;
    // Only the values are wrapped, and they stay in insertion order, second before first.
    EXPECT_EQ(json["m_values"], nlohmann::json::parse(R"([{"data": [2, 2]}, {"data": [1]}])"));

    const auto loaded = json.get<Lists>();
    EXPECT_EQ(loaded.Keys(), (Keys{"second", "first"}));
    EXPECT_EQ(loaded.at("second"), (std::vector<int>{2, 2}));
}

TEST(SerializableDictionaryTest, DerivedProductClassesUseTheSameJsonForm) {
    ScoreTable scores;
    scores.Add("b", 2);
    scores.Add("a", 1);

    // ScoreTable declares no conversion of its own, so both directions must work through its base
    // class.
    const nlohmann::json json = scores;
    EXPECT_EQ(json, nlohmann::json::parse(R"({"m_keys": ["b", "a"], "m_values": [2, 1]})"));
    EXPECT_EQ(json.get<ScoreTable>().Keys(), (Keys{"b", "a"}));
}

TEST(SerializableDictionaryTest, ConstructsAsACopyOfAnotherDictionary) {
    // std::map hands over its pairs sorted by key, so a comes before b.
    const Names names(std::map<std::string, int>{{"b", 2}, {"a", 1}});
    EXPECT_EQ(names.Keys(), (Keys{"a", "b"}));
}

}  // namespace
}  // namespace OrcaWorks::Utility
