// A component that writes every lifecycle hook it receives into a journal as "label.Hook" (just "Hook" for an
// empty label), and can be given extra work to do in its update.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/objects/Component.h"

namespace OrcaWorks::Testing {

using Journal = std::vector<std::string>;

class HookRecorder : public Platform::Component {
public:
    HookRecorder(Journal& journal, std::string label) : journal(journal), label(std::move(label)) {}

    std::function<void()> onUpdate;  // runs after the update is written down
    bool noteFrameHooks = true;      // false: first frame, update and late update are not written down

protected:
    void OnCreated() override { Note("OnCreated"); }
    void OnFirstFrame() override { NoteFrame("OnFirstFrame"); }
    void OnEnabled() override { Note("OnEnabled"); }
    void OnDisabled() override { Note("OnDisabled"); }
    void OnUpdate() override {
        NoteFrame("OnUpdate");
        if (onUpdate) onUpdate();
    }
    void OnLateUpdate() override { NoteFrame("OnLateUpdate"); }
    void OnDestroyed() override { Note("OnDestroyed"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "OnPause" : "OnResume"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

private:
    void Note(const std::string& hook) { journal.push_back(label.empty() ? hook : label + "." + hook); }
    void NoteFrame(const std::string& hook) {
        if (noteFrameHooks) Note(hook);
    }

    Journal& journal;
    std::string label;
};

// The entries added to `journal` since `from`, joined by spaces.
inline std::string EntriesSince(const Journal& journal, std::size_t from) {
    std::string joined;
    for (std::size_t i = from; i < journal.size(); ++i) joined += (joined.empty() ? "" : " ") + journal[i];
    return joined;
}

}  // namespace OrcaWorks::Testing
