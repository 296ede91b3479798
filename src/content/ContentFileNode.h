// One value of a content file (a level, a window, the settings, a picture) together with where it stands in the
// text, so that every complaint about it can point at the spot.
#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/ContentFileSource.h"

namespace OrcaWorks::TrailKnot::Content {

// A node refers to its source and to a value of the parsed document; both must outlive it.
class ContentFileNode {
public:
    struct FieldRule {
        const char* name;
        bool required;
    };

    // The members of an object, each checked against the object's field rules.
    class Fields {
    public:
        bool Has(const std::string& name) const { return members.contains(name); }
        // The member, which must be present.
        const ContentFileNode& operator[](const std::string& name) const { return members.at(name); }

    private:
        friend class ContentFileNode;
        std::map<std::string, ContentFileNode> members;
    };

    ContentFileNode(const ContentFileSource& source, const nlohmann::json& value, std::size_t offset)
        : source(&source), value(&value), offset(offset) {}

    const nlohmann::json& Value() const { return *value; }
    [[noreturn]] void Fail(const std::string& what) const { source->Fail(offset, what); }
    // Fails at byte `index` of the string this node holds; a string written with escapes is pointed at whole.
    [[noreturn]] void FailInText(std::size_t index, const std::string& what) const;
    // Fails at the closing quote of the string this node holds.
    [[noreturn]] void FailAtTextEnd(const std::string& what) const;

    // The members of this object, which `owner` names in messages ("'slots'", "pipe 2"; empty for the file
    // itself). A name outside `rules`, a name given twice and a missing required name are refused.
    Fields ReadFields(std::span<const FieldRule> rules, const std::string& owner) const;
    // The elements of this array, in order.
    std::vector<ContentFileNode> Elements() const;

    // Each read refuses a value that is not of its kind with `mistake` as the whole message.
    // A number in [min, max].
    float Number(float min, float max, const std::string& mistake) const;
    // An array of exactly `count` such numbers; a complaint points at the array.
    std::vector<float> Numbers(std::size_t count, float min, float max, const std::string& mistake) const;
    // A whole number in [min, max].
    int WholeNumber(int min, int max, const std::string& mistake) const;
    // An array of exactly `count` such whole numbers.
    std::vector<int> WholeNumbers(std::size_t count, int min, int max, const std::string& mistake) const;
    std::string Text(const std::string& mistake) const;

private:
    const ContentFileSource* source;
    const nlohmann::json* value;
    std::size_t offset;  // the value's first character
};

}  // namespace OrcaWorks::TrailKnot::Content
