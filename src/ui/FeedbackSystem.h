// Keeps the feedback templates and the canvas feedbacks appear on, and spawns feedbacks from the in-game pool.
#pragma once

#include <string>
#include <vector>

#include "framework/BaseSystem.h"
#include "platform/objects/Ref.h"
#include "platform/objects/TypeName.h"
#include "platform/ui/Canvas.h"
#include "ui/BaseFeedback.h"
#include "ui/FeedbackPoolController.h"
#include "ui/WindowTemplate.h"

namespace OrcaWorks::UI {

class FeedbackSystem : public Systems::BaseSystem<FeedbackSystem> {
public:
    // Base set-up, then the pool the feedbacks are spawned from.
    void Initialize() override;

    void SetFeedbackTemplates(std::vector<WindowTemplate> templates) { feedbackTemplates = std::move(templates); }
    // The main canvas's canvas, looked up on first use.
    Platform::Canvas* Canvas();

    // A feedback of type T spawned on `canvas` (or the system's), from `source` or the first template that makes a
    // T; none, with an error logged, when there is no template. Set it up, then show it (Appear); it goes back to
    // the pool when its animation ends, or when the level unloads.
    template <typename T>
    T* Create(Platform::Canvas* canvas = nullptr, const WindowTemplate* source = nullptr) {
        if (source == nullptr) source = FindTemplateFor(Platform::ShortTypeName<T>());
        BaseFeedback* spawned = Spawn(source, canvas, Platform::FullTypeName<T>());
        return spawned != nullptr ? dynamic_cast<T*>(spawned) : nullptr;
    }

private:
    const WindowTemplate* FindTemplateFor(const std::string& feedbackType) const;
    BaseFeedback* Spawn(const WindowTemplate* source, Platform::Canvas* canvas, const std::string& typeName);

    std::vector<WindowTemplate> feedbackTemplates;
    Platform::Ref<Platform::Canvas> canvas;
    Platform::Ref<FeedbackPoolController> pool;
};

}  // namespace OrcaWorks::UI
