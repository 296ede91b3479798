#include "flow/TemplatePrototype.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "ui/WindowTemplate.h"

namespace OrcaWorks::Systems::TemplatePrototype {

Platform::GameObject* Build(const std::any& asset) {
    const auto* window = std::any_cast<std::shared_ptr<UI::WindowTemplate>>(&asset);
    if (window == nullptr || *window == nullptr || !(*window)->objectTemplate) return nullptr;
    const Platform::Template& source = (*window)->objectTemplate;
    // Made inactive before the template fills it, so no hook of its components ever runs.
    Platform::GameObject* root =
        Platform::GameObject::Create(source.GetName(), &Platform::Engine::Current().Scenes().GetPersistentScene());
    root->SetActive(false);
    source.Build(*root);
    return root;
}

}  // namespace OrcaWorks::Systems::TemplatePrototype
