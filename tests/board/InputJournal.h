// Records, in order, the input and play-start events sent on the bus.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/FirstInputEvent.h"
#include "board/PanBeganEvent.h"
#include "board/PanEndedEvent.h"
#include "board/PanExecutingEvent.h"
#include "board/PointerDownEvent.h"
#include "board/PointerTapEvent.h"
#include "board/PointerUpEvent.h"
#include "flow/GamePlayingEvent.h"
#include "framework/EventSubscriptions.h"
#include "platform/objects/TypeName.h"

namespace OrcaWorks::Testing {

// Finger events are noted as "<event> <finger index>", the others by their class name. Further events are added
// with Record, naming each record as the test likes.
class InputJournal {
public:
    using Names = std::vector<std::string>;

    // The constructor subscribes to the events at once, so a journal must be made when the bus is
    // ready for handlers. Whatever was sent earlier is not recorded.
    InputJournal() {
        Record<Systems::FirstInputEvent>();
        Record<Systems::GamePlayingEvent>();
        RecordFinger<Systems::PointerDownEvent>();
        RecordFinger<Systems::PointerUpEvent>();
        RecordFinger<Systems::PointerTapEvent>();
        RecordFinger<Systems::PanBeganEvent>();
        RecordFinger<Systems::PanExecutingEvent>();
        RecordFinger<Systems::PanEndedEvent>();
    }
    // Recorders hold a reference to their journal, which a copy would leave pointing at the
    // original. Deleting the copy also rules out moving.
    InputJournal(const InputJournal&) = delete;
    InputJournal& operator=(const InputJournal&) = delete;

    template <typename E>
    void Record(std::function<std::string(const E&)> describe = [](const E&) { return Platform::ShortTypeName<E>(); }) {
        // Each recorder gets its own heap object, so the address it registers on the bus stays
        // valid when the vector grows.
        recorders.push_back(std::make_unique<Recorder<E>>(*this, std::move(describe)));
    }

    // Everything noted since the last call.
    Names Take() { return std::exchange(names, {}); }

private:
    struct AnyRecorder {
        virtual ~AnyRecorder() = default;
    };
    template <typename E>
    struct Recorder : AnyRecorder {
        Recorder(InputJournal& journal, std::function<std::string(const E&)> describe)
            : journal(journal), describe(std::move(describe)) {
            subscription.Add(this, &Recorder::On);
        }
        void On(const E& e) { journal.Note(describe(e)); }
        InputJournal& journal;
        std::function<std::string(const E&)> describe;
        Systems::EventSubscriptions subscription;
    };

    template <typename E>
    void RecordFinger() {
        // Works for events that offer GetFinger; finger 1 going down is noted as "PointerDownEvent
        // 1".
        Record<E>(
            [](const E& e) { return Platform::ShortTypeName<E>() + " " + std::to_string(e.GetFinger().Index()); });
    }
    void Note(std::string what) { names.push_back(std::move(what)); }

    Names names;
    // Declared after the names, so it is destroyed first and no handler is left to write into a
    // dead list.
    std::vector<std::unique_ptr<AnyRecorder>> recorders;
};

}  // namespace OrcaWorks::Testing
