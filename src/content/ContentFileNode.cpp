/*
 * Pairs a parsed JSON value with its offset in the file's text, so that a wrong value can be
 * reported where it stands. ReadFields and Elements step down to child nodes, joining the parsed
 * values with offsets taken from the source's positions. The typed getters check kind and range
 * and call Fail with the caller's message, counting on it not to return. Nodes only point to the
 * source and the document, so both must outlive them.
 */
#include "content/ContentFileNode.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "content/LevelFileReader.h"

namespace OrcaWorks::TrailKnot::Content {

// Points at one character inside this node's string rather than at its start.
void ContentFileNode::FailInText(std::size_t index, const std::string& what) const {
    source->Fail(source->Positions().CharacterOffset(offset, index), what);
}

void ContentFileNode::FailAtTextEnd(const std::string& what) const {
    source->Fail(source->Positions().StringEnd(offset), what);
}

ContentFileNode::Fields ContentFileNode::ReadFields(std::span<const FieldRule> rules, const std::string& owner) const {
    const std::string in = owner.empty() ? "" : " in " + owner;
    Fields fields;
    // Walks the members found in the text, not the parsed object, because a parsed object holds a
    // key once and a repeated field would go unnoticed.
    for (const ContentFileText::Member& member : source->Positions().Members(offset)) {
        const bool known =
            std::any_of(rules.begin(), rules.end(), [&](const FieldRule& rule) { return member.name == rule.name; });
        if (!known) source->Fail(member.keyOffset, "unknown field '" + member.name + "'" + in);
        if (fields.members.contains(member.name))
            source->Fail(member.keyOffset, "field '" + member.name + "' appears twice" + in);
        fields.members.emplace(member.name, ContentFileNode(*source, value->at(member.name), member.valueOffset));
    }
    // A missing field has no place of its own, so the complaint is made at the object that lacks
    // it.
    for (const FieldRule& rule : rules)
        if (rule.required && !fields.Has(rule.name)) Fail(std::string("missing field '") + rule.name + "'" + in);
    return fields;
}

// The value must be an array; callers check that first. Values and offsets are matched by index,
// and an empty array gives an empty list.
std::vector<ContentFileNode> ContentFileNode::Elements() const {
    const std::vector<std::size_t> offsets = source->Positions().Elements(offset);
    std::vector<ContentFileNode> elements;
    for (std::size_t i = 0; i < value->size(); ++i) elements.emplace_back(*source, (*value)[i], offsets[i]);
    return elements;
}

float ContentFileNode::Number(float min, float max, const std::string& mistake) const {
    if (!value->is_number()) Fail(mistake);
    const double number = value->get<double>();
    // Compared as a double before narrowing to float, and phrased so that a NaN would fail too.
    if (!(number >= min && number <= max)) Fail(mistake);
    return static_cast<float>(number);
}

std::vector<float> ContentFileNode::Numbers(std::size_t count, float min, float max, const std::string& mistake) const {
    if (!value->is_array() || value->size() != count) Fail(mistake);
    std::vector<float> numbers;
    // The complaint is about the whole list, so it points at the list.
    for (const nlohmann::json& element : *value)
        numbers.push_back(ContentFileNode(*source, element, offset).Number(min, max, mistake));
    return numbers;
}

int ContentFileNode::WholeNumber(int min, int max, const std::string& mistake) const {
    // A number written as 3.0 is parsed as floating point and is refused, even though it is whole.
    if (!value->is_number_integer()) Fail(mistake);
    // Unsigned values beyond the signed range are out of range anyway.
    if (value->is_number_unsigned() && value->get<unsigned long long>() > static_cast<unsigned long long>(max))
        Fail(mistake);
    // For a `max` of zero or more, the conversion cannot wrap here: 18446744073709551615 would
    // turn into -1, but the test above has already refused it.
    const long long whole = value->get<long long>();
    if (whole < min || whole > max) Fail(mistake);
    return static_cast<int>(whole);
}

std::vector<int> ContentFileNode::WholeNumbers(std::size_t count, int min, int max, const std::string& mistake) const {
    if (!value->is_array() || value->size() != count) Fail(mistake);
    std::vector<int> numbers;
    // Each element borrows the list's offset, so a bad one is reported at the list, as in Numbers.
    for (const nlohmann::json& element : *value)
        numbers.push_back(ContentFileNode(*source, element, offset).WholeNumber(min, max, mistake));
    return numbers;
}

std::string ContentFileNode::Text(const std::string& mistake) const {
    if (!value->is_string()) Fail(mistake);
    return value->get<std::string>();
}

}  // namespace OrcaWorks::TrailKnot::Content
