// The pointer ids of the fingers a touch screen reports: each finger down gets the lowest id from FIRST that no
// held finger uses, so ids stay small however many fingers come and go; a finger reported down again keeps its id.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace OrcaWorks::Platform {

class FingerPointers {
public:
    explicit FingerPointers(int first) : first(first) {}

    // The id of `finger`, taken now when it is not held yet.
    int Press(std::int64_t finger);
    // The id of a held finger, none for one not held.
    std::optional<int> Find(std::int64_t finger) const;
    void Release(std::int64_t finger) { held.erase(finger); }

private:
    int first;
    std::map<std::int64_t, int> held;  // finger -> pointer id while it is down
};

}  // namespace OrcaWorks::Platform
