// Every character move event of a test, with the frame it arrived in.
#pragma once

#include <algorithm>
#include <vector>

#include "board/CharacterMoveEvent.h"
#include "board/CharacterMoveStatus.h"
#include "framework/EventSubscriptions.h"
#include "platform/engine/Engine.h"

namespace OrcaWorks::TrailKnot::Characters {

class MoveLog {
public:
    struct Entry {
        CharacterMoveStatus status;
        int frame;
    };
    // After the fixture has reset the bus.
    void Listen() { subscriptions.Add(this, &MoveLog::OnMove); }

    int Count(CharacterMoveStatus status) const {
        return static_cast<int>(
            std::count_if(entries.begin(), entries.end(), [status](const Entry& e) { return e.status == status; }));
    }
    std::vector<Entry> entries;

private:
    void OnMove(const CharacterMoveEvent& e) {
        entries.push_back({e.GetCharacterMoveStatus(), Platform::Time::FrameCount()});
    }
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot::Characters
