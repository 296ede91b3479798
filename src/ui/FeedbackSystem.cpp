/*
 * Turns a template into a feedback ready to be set up and shown. Create finds the template by
 * short type name and passes it to Spawn, which takes an object from the pool made in Initialize
 * and puts it on the given canvas or the main one. Initialize has to run first, since Spawn
 * returns null without a pool.
 */
#include "ui/FeedbackSystem.h"

#include <algorithm>

#include "framework/Orca.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "ui/StaticMainCanvas.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::UI {

using namespace Platform;

void FeedbackSystem::Initialize() {
    BaseSystem::Initialize();
    pool = GameObject::CreateChild("FeedbackPool", GetGameObject())->AddComponent<FeedbackPoolController>();
}

Platform::Canvas* FeedbackSystem::Canvas() {
    // Only a successful lookup is kept; while the main canvas is missing, each call tries again.
    if (!canvas)
        if (auto* windows = Systems::Orca::GetSystem<WindowSystem>())
            if (StaticMainCanvas* main = windows->Get<StaticMainCanvas>()) canvas = main->WindowCanvas();
    return canvas.Get();
}

const WindowTemplate* FeedbackSystem::FindTemplateFor(const std::string& feedbackType) const {
    const auto it = std::find_if(feedbackTemplates.begin(), feedbackTemplates.end(),
                                 [&feedbackType](const WindowTemplate& t) { return t.windowType == feedbackType; });
    // Points into feedbackTemplates, so SetFeedbackTemplates invalidates it.
    return it == feedbackTemplates.end() ? nullptr : &*it;
}

BaseFeedback* FeedbackSystem::Spawn(const WindowTemplate* source, Platform::Canvas* on, const std::string& typeName) {
    if (source == nullptr || !source->objectTemplate) {
        Log::Error(
            Log::Format("{0} feedback template can't be found in the feedback template list! Please add it to "
                        "the FeedbackSystem's template list.",
                        typeName));
        return nullptr;
    }
    Platform::Canvas* parent = on != nullptr ? on : Canvas();
    FeedbackPoolController* controller = pool.Get();
    // Returns null without a log entry, unlike a missing template.
    if (parent == nullptr || controller == nullptr) return nullptr;
    BaseFeedback* feedback = controller->Spawn(source->objectTemplate, &parent->GetTransform(), false);
    if (feedback == nullptr) return nullptr;
    // Lets the caller use the window's parts before Appear; does nothing on a reused feedback.
    feedback->ForceInitialize();
    feedback->GetTransform().SetAsLastSibling();
    return feedback;
}

}  // namespace OrcaWorks::UI
