/*
 * Tests how dictionaries of typed values are turned into JSON or binary bytes and back. The
 * parameterized tests run once per form, so both obey the same rules: value and type survive, and
 * incomplete or foreign bytes raise std::runtime_error. Two ways of reading are covered:
 * Deserialize refuses the whole input for one bad entry, while DeserializeReadableEntries returns
 * the good entries with a list of those it skipped, yet still throws when the document as a whole
 * cannot be read. Malformed entries are written as literals or built with nlohmann::json.
 */
#include "platform/storage/SaveSerializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace OrcaWorks::Platform {
namespace {

using ::testing::HasSubstr;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

SaveRecord Scores(double finalScore, double bestScore) {
    SaveRecord record("SavedScores");
    record.Set("FinalScore", finalScore);
    record.Set("BestScore", bestScore);
    return record;
}

// A dictionary with every type, the edges of each and the keys the game saves.
SaveDictionary EveryType() {
    SaveRecord mixed("Mixed");
    mixed.Set("zeta", 1);  // written first: field order must survive, not be sorted
    mixed.Set("alpha", true);
    mixed.Set("text", "value");
    mixed.Set("real", 0.1);
    // The values sit where a lossy path would show: both ends of int, the smallest and the largest
    // magnitude of double, a third that needs all its digits, and 3.0, which could come back as an
    // int if it were written as a bare 3.
    return {
        {"Orca.Level.CurrentLevelNumber", 3},
        {"Orca.Game.GamesWon", INT_MIN},
        {"Orca.Game.GamesFailed", INT_MAX},
        {"Orca.Game.IsNewUser", false},
        {"Orca.Sound.IsSoundEnabled", true},
        {"Orca.Currency.GOLD", 1234.5},
        {"Orca.Currency.GEM", 3.0},
        {"tiny", std::numeric_limits<double>::denorm_min()},
        {"huge", -std::numeric_limits<double>::max()},
        {"third", 1.0 / 3.0},
        {"text", std::string("line\nbreak \"quoted\" \u00e9")},
        {"empty text", std::string()},
        {"Orca.Game.History", SaveStack{"GameReadyState", "GamePlayState", "GameWonState"}},
        {"empty stack", SaveStack{}},
        {"Orca.Score.Scores", Scores(120.0, 340.25)},
        {"mixed", mixed},
        {"", 1},  // the serializer keeps every key; refusing empty keys is the caller's rule
    };
}

class SaveSerializerTest : public ::testing::TestWithParam<SaveFormat> {};

// The last argument turns the parameter into the end of the test name, so a failure shows JSON or
// Binary and not an index.
INSTANTIATE_TEST_SUITE_P(Forms, SaveSerializerTest, ::testing::Values(SaveFormat::JSON, SaveFormat::Binary),
                         [](const auto& form) { return form.param == SaveFormat::JSON ? "JSON" : "Binary"; });

// Reads with the strict call, so an entry the reader cannot accept throws instead of being left
// out.
SaveDictionary RoundTrip(const SaveDictionary& dictionary, SaveFormat format) {
    return SaveSerializer::Deserialize(SaveSerializer::Serialize(dictionary, format), format);
}

TEST_P(SaveSerializerTest, EveryTypeRoundTripsWithItsValueAndType) {
    const SaveDictionary original = EveryType();
    const SaveDictionary read = RoundTrip(original, GetParam());
    // Values of different types never compare equal in a variant, so an int 3 read back as a
    // double 3.0 fails here too.
    EXPECT_EQ(read, original);
    EXPECT_TRUE(RoundTrip({}, GetParam()).empty());
}

// Each entry is checked by its held type, as 3 and 3.0 or 1 and true would look alike once
// converted.
TEST_P(SaveSerializerTest, NumbersKeepTheirKindEvenWhenTheValueIsTheSame) {
    const SaveDictionary read =
        RoundTrip({{"int", 3}, {"double", 3.0}, {"bool", true}, {"one", 1}, {"zero", 0.0}}, GetParam());
    EXPECT_TRUE(std::holds_alternative<int>(read.at("int")));
    EXPECT_TRUE(std::holds_alternative<double>(read.at("double")));
    EXPECT_TRUE(std::holds_alternative<bool>(read.at("bool")));
    EXPECT_TRUE(std::holds_alternative<int>(read.at("one")));
    EXPECT_TRUE(std::holds_alternative<double>(read.at("zero")));
}

TEST_P(SaveSerializerTest, NonFiniteDoublesSurvive) {
    // Kept apart from EveryType because NaN is not equal to itself, which would make the whole
    // comparison fail. JSON has no numbers for these three, so that form must store them some
    // other way and still tell them from the text NaN.
    const SaveDictionary read = RoundTrip({{"nan", std::nan("")},
                                           {"inf", std::numeric_limits<double>::infinity()},
                                           {"-inf", -std::numeric_limits<double>::infinity()},
                                           {"text", std::string("NaN")}},
                                          GetParam());
    EXPECT_TRUE(std::isnan(std::get<double>(read.at("nan"))));
    EXPECT_EQ(std::get<double>(read.at("inf")), std::numeric_limits<double>::infinity());
    EXPECT_EQ(std::get<double>(read.at("-inf")), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(std::get<std::string>(read.at("text")), "NaN") << "a text that looks like a number stays a text";
}

// Cuts the output at each length from 0 to one byte short. This also keeps the writer from ending
// with anything optional: if the JSON ended in a line break, dropping only that would leave a
// complete document and the last cut would be accepted.
TEST_P(SaveSerializerTest, EveryTruncationIsRejected) {
    const auto bytes = SaveSerializer::Serialize(EveryType(), GetParam());
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::vector<std::uint8_t> truncated(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(SaveSerializer::Deserialize(truncated, GetParam()), std::runtime_error) << length << " bytes";
    }
}

TEST_P(SaveSerializerTest, BytesOfTheOtherFormAreRejected) {
    const SaveFormat other = GetParam() == SaveFormat::JSON ? SaveFormat::Binary : SaveFormat::JSON;
    EXPECT_THROW(SaveSerializer::Deserialize(SaveSerializer::Serialize(EveryType(), other), GetParam()),
                 std::runtime_error);
}

TEST(SaveSerializerJsonTest, JsonFormIsReadableAndTagsEachValue) {
    const SaveDictionary dictionary = {
        {"Orca.Level.CurrentLevelNumber", 3}, {"Orca.Currency.GOLD", 12.0}, {"Orca.Score.Scores", Scores(1.5, 2.0)}};
    const auto bytes = SaveSerializer::Serialize(dictionary, SaveFormat::JSON);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_THAT(text, HasSubstr("\n  \"Orca.Level.CurrentLevelNumber\""));  // indented, one entry per line

    const auto json = nlohmann::json::parse(text);
    // The braces build an object here, since each inner pair starts with a text.
    EXPECT_EQ(json.at("Orca.Level.CurrentLevelNumber"), nlohmann::json({{"type", "int"}, {"value", 3}}));
    EXPECT_EQ(json.at("Orca.Currency.GOLD").at("type"), "double");
    EXPECT_EQ(json.at("Orca.Score.Scores").at("type"), "record");
    EXPECT_EQ(json.at("Orca.Score.Scores").at("value").at("name"), "SavedScores");
    // nlohmann::json treats the numbers 2 and 2.0 as equal, so the type tag is what proves that
    // this is a double.
    EXPECT_EQ(json.at("Orca.Score.Scores").at("value").at("fields").at("BestScore"),
              nlohmann::json({{"type", "double"}, {"value", 2.0}}));
}

TEST(SaveSerializerJsonTest, WrongShapesAreRejectedWithTheKeyAndTheProblem) {
    struct Case {
        const char* json;
        const char* message;  // part of the error's message
    };
    // The rows go from broken syntax through missing or unknown tags to values that do not fit
    // their tag. For int the bounds are tested one step outside: 2147483648 is one above the
    // largest and -2147483649 one below the smallest. 18446744073709551615 is the largest unsigned
    // 64-bit value, which a careless narrowing would turn into -1.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"{\"k\": {\"type\": \"int\", \"value\": 3}", "not valid JSON"},
        {"{} trailing", "not valid JSON"},
        {"[1, 2]", "the top level"},
        {"3", "the top level"},
        {R"({"k": 3})", "entry \"k\": expected an object"},
        {R"({"k": {"value": 3}})", "entry \"k\": missing \"type\""},
        {R"({"k": {"type": "int"}})", "entry \"k\": missing \"value\""},
        {R"({"k": {"type": 1, "value": 3}})", "\"type\" is not a text"},
        {R"({"k": {"type": "float", "value": 3}})", "entry \"k\": unknown type \"float\""},
        {R"({"k": {"type": "int", "value": 3.5}})", "not an int"},
        {R"({"k": {"type": "int", "value": "3"}})", "not an int"},
        {R"({"k": {"type": "int", "value": 2147483648}})", "not an int"},
        {R"({"k": {"type": "int", "value": -2147483649}})", "not an int"},
        {R"({"k": {"type": "int", "value": 18446744073709551615}})", "not an int"},
        {R"({"k": {"type": "double", "value": "3.5"}})", "not a double"},
        {R"({"k": {"type": "double", "value": null}})", "not a double"},
        {R"({"k": {"type": "bool", "value": 1}})", "not a bool"},
        {R"({"k": {"type": "string", "value": 5}})", "not a text"},
        {R"({"k": {"type": "stack", "value": "GamePlayState"}})", "not a list"},
        {R"({"k": {"type": "stack", "value": ["GamePlayState", 2]}})", "non-text entry"},
        {R"({"k": {"type": "record", "value": {"fields": {}}}})", "missing \"name\""},
        {R"({"k": {"type": "record", "value": {"name": "S"}}})", "missing \"fields\""},
        {R"({"k": {"type": "record", "value": {"name": "S", "fields": []}}})", "\"fields\" is not an object"},
        {R"({"k": {"type": "record", "value": {"name": "S", "fields": {"f": {"type": "double", "value": true}}}}})",
         "entry \"k\", field \"f\": the value is not a double"},
        {R"({"k": {"type": "record", "value": {"name": "S", "fields": {"f": {"type": "stack", "value": []}}}}})",
         "type \"stack\" cannot be a record field"},
    };
    for (const Case& c : cases) {
        try {
            SaveSerializer::Deserialize(Bytes(c.json), SaveFormat::JSON);
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.json;
        }
    }
}

TEST(SaveSerializerBinaryTest, CorruptBytesAreRejected) {
    // The row made with to_cbor is well-formed; it fails only because 1.5 does not fit the int
    // tag, so parsing alone would not catch it.
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},                        // empty file
        {0xFF, 0x00, 0x13, 0x37},  // not CBOR at all
        {0xA1, 0x61, 'k', 0x03},   // a map whose entry is a bare number
        {0x83, 0x01, 0x02, 0x03},  // a list at the top level
        {0xA0, 0x00},              // trailing bytes after a complete value
        nlohmann::json::to_cbor(nlohmann::json{{"k", {{"type", "int"}, {"value", 1.5}}}}),
        // a double whose value is a text that is not UTF-8
        {0xA1, 0x61, 'k', 0xA2, 0x64, 't', 'y', 'p', 'e', 0x66, 'd',  'o',
         'u',  'b',  'l', 'e',  0x65, 'v', 'a', 'l', 'u', 'e',  0x61, 0x9A},
    };
    for (const auto& bytes : cases)
        EXPECT_THROW(SaveSerializer::Deserialize(bytes, SaveFormat::Binary), std::runtime_error) << bytes.size();
}

TEST(SaveSerializerJsonTest, TextsThatAreNotUtf8CannotBeWrittenAsJson) {
    const SaveDictionary dictionary = {{"k", std::string("\xff\xfe")}};
    // An exception of nlohmann::json is not a std::runtime_error, so one that escaped the
    // serializer would fail this check.
    EXPECT_THROW(SaveSerializer::Serialize(dictionary, SaveFormat::JSON), std::runtime_error);
}

// Arrays nested `depth` deep, in the form's own bytes.
std::vector<std::uint8_t> Nested(std::size_t depth, SaveFormat format) {
    if (format == SaveFormat::JSON)
        return Bytes(R"({"k": {"type": "stack", "value": )" + std::string(depth, '[') + std::string(depth, ']') + "}}");
    std::vector<std::uint8_t> bytes = {0xA1, 0x61, 'k', 0xA2, 0x64, 't', 'y', 'p', 'e', 0x65, 's',
                                       't',  'a',  'c', 'k',  0x65, 'v', 'a', 'l', 'u', 'e'};
    bytes.insert(bytes.end(), depth, 0x81);  // a list of one entry, again and again
    // An empty list ends the chain, so this form nests one list deeper than the JSON one for the
    // same depth.
    bytes.push_back(0x80);
    return bytes;
}

TEST_P(SaveSerializerTest, DeepNestingIsRefusedAsCorruptWithoutExhaustingTheStack) {
    // The two large depths could overflow the stack of a reader that recurses without a bound. At
    // MaxDepth the lists alone reach the bound, and the object and entry around them take the
    // document past it.
    for (const std::size_t depth : {std::size_t{50'000}, std::size_t{1'000'000}, SaveSerializer::MaxDepth}) {
        try {
            // Even the tolerant read throws here: too much nesting condemns the document and is
            // not reported as one skipped entry.
            SaveSerializer::DeserializeReadableEntries(Nested(depth, GetParam()), GetParam());
            ADD_FAILURE() << "accepted " << depth << " levels";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr("nests deeper than 32 levels")) << depth;
        }
    }
    EXPECT_NO_THROW(RoundTrip(EveryType(), GetParam())) << "records stay well inside the bound";
}

TEST_P(SaveSerializerTest, ABadEntryIsLeftOutAndEveryOtherEntryIsKept) {
    struct Case {
        const char* name;
        nlohmann::json entry;
        const char* message;
    };
    // 4294967296 is 2 to the power of 32, so cutting it to 32 bits would silently give 0. In the
    // last row the fault lies inside a record, and the whole record is given up, not just the
    // field.
    const Case cases[] = {
        {"unknown tag", {{"type", "quaternion"}, {"value", 1}}, "unknown type \"quaternion\""},
        {"int beyond 32 bits", {{"type", "int"}, {"value", 4'294'967'296LL}}, "not an int: 4294967296"},
        {"tag and value differ", {{"type", "bool"}, {"value", "yes"}}, "not a bool: \"yes\""},
        {"bad record field", {{"type", "record"}, {"value", {{"name", "S"}, {"fields", {{"f", 1}}}}}}, "field \"f\""},
    };
    for (const Case& c : cases) {
        const nlohmann::json document = {{"Orca.Level.CurrentLevelNumber", {{"type", "int"}, {"value", 9}}},
                                         {"bad", c.entry},
                                         {"Orca.Sound.IsSoundEnabled", {{"type", "bool"}, {"value", false}}}};
        const std::string text = document.dump();
        const auto bytes = GetParam() == SaveFormat::JSON ? Bytes(text) : nlohmann::json::to_cbor(document);

        const SaveSerializer::Reading reading = SaveSerializer::DeserializeReadableEntries(bytes, GetParam());

        EXPECT_EQ(reading.dictionary,
                  (SaveDictionary{{"Orca.Level.CurrentLevelNumber", 9}, {"Orca.Sound.IsSoundEnabled", false}}))
            << c.name;
        ASSERT_EQ(reading.skippedEntries.size(), 1u) << c.name;
        EXPECT_THAT(reading.skippedEntries[0], HasSubstr("entry \"bad\"")) << c.name;
        EXPECT_THAT(reading.skippedEntries[0], HasSubstr(c.message)) << c.name;
        EXPECT_THROW(SaveSerializer::Deserialize(bytes, GetParam()), std::runtime_error) << "the strict read refuses";
    }
}

TEST_P(SaveSerializerTest, ErrorsQuoteAShortExcerptOfAHugeBadValueOrKey) {
    // Long enough that a message quoting it whole is far over the limits below, 300 and 400
    // characters.
    const std::string huge(200'000, 'x');
    // The huge text appears in turn as value, as type tag, as key and inside a list, since each
    // may be quoted by a different message.
    const nlohmann::json documents[] = {
        {{"k", {{"type", "int"}, {"value", huge}}}},
        {{"k", {{"type", huge}, {"value", 1}}}},
        {{huge, {{"type", "int"}, {"value", "?"}}}},
        {{"k", {{"type", "int"}, {"value", nlohmann::json::array({huge, huge})}}}},
    };
    for (const nlohmann::json& document : documents) {
        const auto bytes = GetParam() == SaveFormat::JSON ? Bytes(document.dump()) : nlohmann::json::to_cbor(document);
        const auto skipped = SaveSerializer::DeserializeReadableEntries(bytes, GetParam()).skippedEntries;
        ASSERT_EQ(skipped.size(), 1u);
        EXPECT_LT(skipped[0].size(), 300u);
    }
    // A syntax error after a huge token: the parser's own message quotes the token.
    std::vector<std::uint8_t> broken = Bytes("{\"k\": {\"type\": \"string\", \"value\": \"" + huge);
    // The binary form announces a text much longer than the two bytes that follow, so the parser
    // runs out of input in the middle of it.
    if (GetParam() == SaveFormat::Binary) broken = {0xA1, 0x7A, 0x7F, 0xFF, 0xFF, 0xFF, 'x', 'x'};
    try {
        SaveSerializer::DeserializeReadableEntries(broken, GetParam());
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_LT(std::string(e.what()).size(), 400u);
    }
}

}  // namespace
}  // namespace OrcaWorks::Platform
