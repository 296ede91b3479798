/*
 * Assembles a pipe in two stages. Build first works out what does not depend on a particular copy,
 * the two materials and the distance to the mouth, and then hands Template a function that fills
 * the root object it is given. That function creates the child objects and collects pointers to
 * them in a PipeParts. The Pipe component is added only once those parts are complete, because it
 * takes them over, and it is then turned to its facing. Whatever hangs under the turn object
 * swings round with the facing, while the count label hangs under the root and stays put.
 */
#include "content/PipeTemplateBuilder.h"

#include <memory>
#include <utility>

#include "audio/GameSoundNames.h"
#include "content/GameModels.h"
#include "content/SoundComponentBuilder.h"
#include "elements/Pipe.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/SkinnedMeshRenderer.h"
#include "platform/rendering/TextLabel3D.h"

namespace OrcaWorks::TrailKnot::Content {

using LevelElements::PipeFacing;
using Platform::GameObject;
using Platform::Vector3;

namespace {

constexpr float LABEL_HEIGHT = 1.2f;
constexpr float LABEL_FONT_SIZE = 0.5f;

// Swells and relaxes again: one push of a character through the pipe.
Platform::AnimationCurve PumpCurve() {
    // Starts and ends at 0 with its peak of 1 half way, so a finished push leaves no swelling
    // behind and the next can start without a jump.
    return Platform::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
}

// Maps the facing to the pipe's own turn methods. There is no default case, so a new PipeFacing
// value needs its own line here or the pipe keeps its rest facing.
void Face(LevelElements::Pipe& pipe, PipeFacing facing) {
    switch (facing) {
        case PipeFacing::Up: pipe.TurnUp(); break;
        case PipeFacing::Down: pipe.TurnDown(); break;
        case PipeFacing::Left: pipe.TurnLeft(); break;
        case PipeFacing::Right: pipe.TurnRigth(); break;
    }
}

}  // namespace

Platform::Template PipeTemplateBuilder::Build(std::vector<int> characterTypes, PipeFacing facing,
                                              Platform::Vector2 gridScaleSize) {
    // Made outside the function below and captured as shared pointers, so the objects it fills
    // share these two materials: a change to one shows on them all.
    auto look = std::make_shared<Platform::Material>();
    look->name = "Pipe";
    look->color = {0.35f, 0.55f, 0.35f, 1.0f};
    auto arrowLook = std::make_shared<Platform::Material>();
    arrowLook->name = "PipeArrow";
    arrowLook->color = {1.0f, 1.0f, 1.0f, 0.9f};
    // The pivot's rest facing is down the rows (world -z), so the mouth sits one row spacing ahead of it, or one
    // column spacing once turned sideways.
    const bool sideways = facing == PipeFacing::Left || facing == PipeFacing::Right;
    // With a spacing of (1.2, 1.5), a pipe facing Left or Right gets a reach of 1.2 and one facing
    // Up or Down gets 1.5.
    const float reach = sideways ? gridScaleSize.x : gridScaleSize.y;

    return Platform::Template(
        "Pipe", [characterTypes = std::move(characterTypes), facing, reach, look, arrowLook](GameObject& root) {
            LevelElements::PipeParts parts;
            // Copied, not moved: the captured list has to stay whole for the next time the
            // function runs.
            parts.characterTypes = characterTypes;
            parts.scaleDuration = SCALE_DURATION;
            parts.scaleUpEase = PumpCurve();

            GameObject* turn = GameObject::CreateChild(PipeTemplateParts::TURN, root);
            parts.turnParent = turn;

            GameObject* body = GameObject::CreateChild(PipeTemplateParts::BODY, *turn);
            body->GetTransform().SetLocalPosition({0.0f, 0.4f, -0.15f});
            body->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // lying along the facing
            body->GetTransform().SetLocalScale({0.6f, 0.35f, 0.6f});
            auto* renderer = body->AddComponent<Platform::SkinnedMeshRenderer>();
            renderer->SetShape(Platform::PrimitiveShape::Cylinder);
            renderer->SetMaterial(look);
            parts.skinnedMeshRenderer = renderer;

            // On top of the body at its mouth end, pointing the way characters come out.
            GameObject* arrow = GameObject::CreateChild(PipeTemplateParts::ARROW, *turn);
            arrow->GetTransform().SetLocalPosition({0.0f, 0.76f, -0.42f});
            arrow->GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});  // the model's up along the facing
            arrow->GetTransform().SetLocalScale(Vector3::One() * 0.34f);
            auto* arrowRenderer = arrow->AddComponent<Platform::MeshRenderer>();
            arrowRenderer->SetCustomShape(GameModels::ARROW);
            arrowRenderer->SetMaterial(arrowLook);

            GameObject* mouth = GameObject::CreateChild(PipeTemplateParts::MOUTH, *turn);
            // Placed for the rest facing only; turning the parent carries it to the right side.
            mouth->GetTransform().SetLocalPosition({0.0f, MOUTH_HEIGHT, -reach});
            parts.spawnPoint = mouth;

            GameObject* count = GameObject::CreateChild(PipeTemplateParts::COUNT, root);
            count->GetTransform().SetLocalPosition({0.0f, LABEL_HEIGHT, 0.0f});
            auto* label = count->AddComponent<Platform::TextLabel3D>();
            label->SetFontSize(LABEL_FONT_SIZE);
            parts.countText = label;

            // Must follow the child objects above, since moving `parts` hands over the pointers
            // gathered there.
            Face(*root.AddComponent<LevelElements::Pipe>(std::move(parts)), facing);
            SoundComponentBuilder::Add(root, {Systems::GameSoundNames::PIPE_RELEASE});
        });
}

}  // namespace OrcaWorks::TrailKnot::Content
