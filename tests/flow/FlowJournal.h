// Records, in order and with the frame, the game-flow events sent on the bus and whatever a test notes
// beside them (window calls, tutorial shows).
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "flow/GameFailedEvent.h"
#include "flow/GameInitialEvent.h"
#include "flow/GamePausedEvent.h"
#include "flow/GamePlayingEndEvent.h"
#include "flow/GamePlayingEvent.h"
#include "flow/GameReadyEvent.h"
#include "flow/GameWonEvent.h"
#include "flow/LevelLoadedEvent.h"
#include "flow/LevelUnloadedEvent.h"
#include "framework/EventSubscriptions.h"
#include "platform/engine/Engine.h"
#include "platform/objects/TypeName.h"

namespace OrcaWorks::Testing {

// Bus events and a test's own notes go through Note() into a single list, so their order relative
// to each other can be checked. A journal sees only what is sent during its lifetime.
class FlowJournal {
public:
    FlowJournal() { Subscribe(); }
    // The subscriptions are made with this object's address, so a copy would not receive events of
    // its own. Declaring these also rules out moving; tests build the journal in place with
    // emplace().
    FlowJournal(const FlowJournal&) = delete;
    FlowJournal& operator=(const FlowJournal&) = delete;

    // The frame is read at the moment of the call, so a note must be made when the thing happens.
    void Note(std::string what) { entries.push_back({std::move(what), Platform::Time::FrameCount()}); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry& e : entries) names.push_back(e.what);
        return names;
    }
    int Count(const std::string& what) const {
        return static_cast<int>(
            std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.what == what; }));
    }
    // The frames at which `what` was noted, in order.
    std::vector<int> FramesOf(const std::string& what) const {
        // One number per entry, repeats included: an event sent once in frame 0 and twice in frame
        // 1 gives {0, 1, 1}.
        std::vector<int> frames;
        for (const Entry& e : entries)
            if (e.what == what) frames.push_back(e.frame);
        return frames;
    }
    // Forgets the entries but keeps the subscriptions, so recording goes on.
    void Clear() { entries.clear(); }

private:
    struct Entry {
        std::string what;
        int frame;
    };

    // An event type has to be added here to appear in the journal; others sent on the bus leave no
    // trace in it.
    void Subscribe() {
        subscriptions.Add(this, &FlowJournal::OnEvent<Systems::GameInitialEvent>);
        subscriptions.Add(this, &FlowJournal::OnEvent<Systems::GameReadyEvent>);
        subscriptions.Add(this, &FlowJournal::OnEvent<Systems::GamePlayingEvent>);
        subscriptions.Add(this, &FlowJournal::OnEvent<Systems::GamePlayingEndEvent>);
        subscriptions.Add(this, &FlowJournal::OnEvent<Systems::GamePausedEvent>);
        subscriptions.Add(this, &FlowJournal::OnEvent<Systems::GameWonEvent>);
        subscriptions.Add(this, &FlowJournal::OnEvent<Systems::GameFailedEvent>);
        subscriptions.Add(this, &FlowJournal::OnEvent<Systems::LevelLoadedEvent>);
        subscriptions.Add(this, &FlowJournal::OnEvent<Systems::LevelUnloadedEvent>);
    }
    template <typename E>
    void OnEvent(const E&) {
        // The short name has no namespace, which is why tests compare with plain strings such as
        // "LevelLoadedEvent".
        Note(Platform::ShortTypeName<E>());
    }

    std::vector<Entry> entries;
    // Declared after the entries and therefore destroyed before them, so the list outlives the
    // handlers that write to it.
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::Testing
