/*
 * Checks that an ordered set is saved and loaded through an optional array of its elements, called
 * m_keys in JSON. OnBeforeSerialize fills the array, and OnAfterDeserialize rebuilds the set from
 * it and then drops it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "util/SerializableHashSet.h"

namespace OrcaWorks::Utility {
namespace {

using Tags = std::vector<std::string>;

// Products derive a concrete class per element type.
class TagSet : public SerializableHashSet<std::string> {};

TagSet Sample() {
    TagSet set;
    set.UnionWith(Tags{"zeta", "alpha", "mid"});
    return set;
}

TEST(SerializableHashSetTest, CallbacksMirrorAndRebuildTheElements) {
    TagSet set = Sample();
    set.OnBeforeSerialize();
    EXPECT_EQ(set.SerializedKeys(), (Tags{"zeta", "alpha", "mid"}));

    set.SetSerializedKeys(Tags{"b", "a", "b"});
    set.OnAfterDeserialize();
    // The array replaces the sample's three elements, and the second b adds nothing, so b keeps
    // its first place.
    EXPECT_EQ(Tags(set.begin(), set.end()), (Tags{"b", "a"}));
    EXPECT_FALSE(set.SerializedKeys().has_value());

    set.SetSerializedKeys(std::nullopt);
    set.OnAfterDeserialize();  // nothing to load: the set stays
    EXPECT_EQ(set.Count(), 2u);
}

TEST(SerializableHashSetTest, JsonRoundTripKeepsInsertionOrder) {
    const nlohmann::json json = Sample();
    EXPECT_EQ(json, nlohmann::json::parse(R"({"m_keys": ["zeta", "alpha", "mid"]})"));

    const auto loaded = json.get<TagSet>();
    EXPECT_EQ(Tags(loaded.begin(), loaded.end()), (Tags{"zeta", "alpha", "mid"}));
    EXPECT_TRUE(loaded.Contains("mid"));

    TagSet kept = Sample();
    // Loading into a filled set shows that a missing array does not clear it, which get<TagSet>()
    // could not reveal.
    nlohmann::json::object().get_to(kept);  // no array in the data
    EXPECT_EQ(kept.Count(), 3u);
}

}  // namespace
}  // namespace OrcaWorks::Utility
