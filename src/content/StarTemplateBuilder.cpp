/*
 * Makes the template for a star: a shared gold material, a flat sprite child and a Star component
 * on the root that refers to that child.
 */
#include "content/StarTemplateBuilder.h"

#include <memory>

#include "content/GameModels.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"
#include "rewards/Star.h"

namespace OrcaWorks::TrailKnot::Content {

Platform::Template StarTemplateBuilder::Build() {
    // Made outside the lambda and captured, so stars built from one template share this material,
    // and a change to it shows on all of them.
    auto gold = std::make_shared<Platform::Material>();
    gold->name = "Star";
    gold->color = {1.0f, 0.84f, 0.0f, 1.0f};
    return Platform::Template("Star", [gold](Platform::GameObject& root) {
        Platform::GameObject* sprite = Platform::GameObject::CreateChild("Sprite", root);
        Platform::Transform& placement = sprite->GetTransform();
        placement.SetLocalPosition({0.0f, 0.05f, 0.0f});
        // Position, turn and scale are set on the child, leaving the root's own transform free for
        // placing the star.
        placement.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // the quad lies flat, facing up
        placement.SetLocalScale({0.5f, 0.5f, 0.5f});
        auto* renderer = sprite->AddComponent<Platform::MeshRenderer>();
        renderer->SetCustomShape(GameModels::STAR);  // in the quad's plane
        renderer->SetMaterial(gold);
        root.AddComponent<Star>(Platform::Ref<Platform::GameObject>(sprite));
    });
}

}  // namespace OrcaWorks::TrailKnot::Content
