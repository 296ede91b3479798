// A screen of type TWindow that notes each show and hide in a journal instead of animating.
#pragma once

#include <optional>
#include <string>

#include "FlowJournal.h"
#include "platform/objects/TypeName.h"

namespace OrcaWorks::Testing {

template <typename TWindow>
class RecordingWindow : public TWindow {
public:
    explicit RecordingWindow(FlowJournal& journal) : journal(journal) {}

    void Appear(std::optional<float> delay, std::optional<float> duration) override {
        journal.Note(Name() + ".Appear" + Arguments(delay, duration));
    }
    void Disappear(std::optional<float> delay, std::optional<float> duration, bool disactivate) override {
        journal.Note(Name() + (disactivate ? ".DisappearAndDeactivate" : ".Disappear") + Arguments(delay, duration));
    }

private:
    static std::string Name() { return Platform::ShortTypeName<TWindow>(); }
    // Empty when both are absent, which is how the game states call.
    static std::string Arguments(std::optional<float> delay, std::optional<float> duration) {
        return delay || duration ? "(with timing)" : "";
    }

    FlowJournal& journal;
};

}  // namespace OrcaWorks::Testing
