/*
 * Fills barrel, ice and bomb objects with child shapes, break effects and the component that runs
 * them. Each build method places the element, hangs its parts below it and notes them in a parts
 * struct, which is moved into the component at the end, so the component starts with a full set.
 * Materials are made anew on each call, so changing the look of one element leaves the others as
 * they are.
 */
#include "content/ElementVisualBuilder.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "content/GameModels.h"
#include "elements/Barrel.h"
#include "elements/Bomb.h"
#include "elements/Ice.h"
#include "platform/math/Color.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/rendering/TextLabel3D.h"

namespace OrcaWorks::TrailKnot::Content {

using Platform::GameObject;
using Platform::PrimitiveShape;
using Platform::Vector3;

namespace {

// One length for the bursts of both ice layers and the bomb.
constexpr float BREAK_EFFECT_SECONDS = 1.0f;

std::shared_ptr<Platform::Material> MakeMaterial(const char* name, Platform::Color color) {
    auto material = std::make_shared<Platform::Material>();
    material->name = name;
    material->color = color;
    return material;
}

// Returns the part so that a caller can keep it in its parts struct, swap its materials or hang
// further shapes from it.
GameObject* AddShape(GameObject& parent, const std::string& name, PrimitiveShape shape, Vector3 position, Vector3 scale,
                     std::shared_ptr<Platform::Material> material) {
    GameObject* part = GameObject::CreateChild(name, parent);
    part->GetTransform().SetLocalPosition(position);
    part->GetTransform().SetLocalScale(scale);
    auto* renderer = part->AddComponent<Platform::MeshRenderer>();
    renderer->SetShape(shape);
    renderer->SetMaterial(std::move(material));
    return part;
}

// An inactive burst: it plays each time it is switched on.
GameObject* AddEffect(GameObject& parent, const char* name, Vector3 position, Platform::Color color) {
    GameObject* effect = GameObject::CreateChild(name, parent);
    // Switched off before the ParticleEffect is added, so the burst is not on show while the
    // element is being built.
    effect->SetActive(false);
    effect->GetTransform().SetLocalPosition(position);
    auto* particles = effect->AddComponent<Platform::ParticleEffect>();
    particles->SetDuration(BREAK_EFFECT_SECONDS);
    particles->SetStartColor(color);
    return effect;
}

// Clears any offset and scale the element came with, so the heights used by the barrel and ice
// count from the character's feet. Rotation is left as it is.
void PlaceAtFeet(GameObject& element) {
    element.GetTransform().SetLocalPosition(Vector3::Zero());
    element.GetTransform().SetLocalScale(Vector3::One());
}

}  // namespace

// The whole barrel and its broken pieces are built side by side; at first only the whole one is
// switched on.
LevelElements::Barrel* ElementVisualBuilder::BuildBarrel(GameObject& element) {
    PlaceAtFeet(element);
    const auto wood = MakeMaterial("Barrel", {0.55f, 0.35f, 0.17f, 1.0f});
    LevelElements::BarrelParts parts;
    // AddShape sets the wood alone; the list given next repeats it as the first of three
    // materials.
    parts.fullModel = AddShape(element, ElementVisualParts::BARREL_FULL, PrimitiveShape::Cylinder, {0.0f, 0.45f, 0.0f},
                               {0.55f, 0.45f, 0.55f}, wood);
    // Seen from above: the rim, an iron hoop and the lid's boards.
    parts.fullModel->GetComponent<Platform::MeshRenderer>()->SetMaterials(
        {wood, MakeMaterial("BarrelHoop", {0.3f, 0.3f, 0.32f, 1.0f}),
         MakeMaterial("BarrelLid", {0.7f, 0.48f, 0.25f, 1.0f})});
    // The pieces share this one parent, which keeps them apart from the full model.
    GameObject* fracture = GameObject::CreateChild(ElementVisualParts::BARREL_FRACTURE, element);
    fracture->SetActive(false);
    parts.fracture = fracture;
    // Staves standing round the barrel's axis, so the burst throws each one outwards.
    for (int i = 0; i < BARREL_PIECE_COUNT; ++i) {
        // Four pieces stand a quarter turn apart: i = 0 gives (0.2, 0.45, 0) and i = 1, at half of
        // pi, gives about (0, 0.45, 0.2).
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / BARREL_PIECE_COUNT;
        GameObject* piece =
            AddShape(*fracture, "Piece" + std::to_string(i), PrimitiveShape::Cube,
                     {0.2f * std::cos(angle), 0.45f, 0.2f * std::sin(angle)}, {0.2f, 0.85f, 0.2f}, wood);
        // Each piece has a body of its own, so the pieces can fly apart separately; they are
        // stored in the order of their numbers.
        parts.fractures.emplace_back(piece->AddComponent<Platform::Rigidbody>());
    }
    return element.AddComponent<LevelElements::Barrel>(std::move(parts));
}

// Two blocks are stacked without a gap: the lower is 0.5 high around 0.25 and ends at 0.5, the
// upper is 0.4 high around 0.7 and runs from 0.5 to 0.9. A change to one height or centre must be
// matched in the other block.
LevelElements::Ice* ElementVisualBuilder::BuildIce(GameObject& element) {
    PlaceAtFeet(element);
    const Platform::Color iceColor{0.75f, 0.92f, 1.0f, 0.6f};
    LevelElements::IceParts parts;
    parts.bottomPiece = AddShape(element, ElementVisualParts::ICE_BOTTOM, PrimitiveShape::Cube, {0.0f, 0.25f, 0.0f},
                                 {0.7f, 0.5f, 0.7f}, MakeMaterial("IceBottom", iceColor));
    auto iceTop = MakeMaterial("IceTop", {0.85f, 0.96f, 1.0f, 0.5f});
    iceTop->outlined = true;  // a bright edge and a glossy middle read as ice over any colour
    iceTop->outlineColor = {0.95f, 1.0f, 1.0f, 0.9f};
    iceTop->outlineWidth = 0.03f;
    parts.topPiece = AddShape(element, ElementVisualParts::ICE_TOP, PrimitiveShape::Cube, {0.0f, 0.7f, 0.0f},
                              {0.7f, 0.4f, 0.7f}, iceTop);
    parts.topPiece->GetComponent<Platform::MeshRenderer>()->SetMaterials(
        {iceTop, MakeMaterial("IceShine", {1.0f, 1.0f, 1.0f, 0.25f})});
    // Each burst sits at the centre of its own block, so the two layers can break one at a time.
    // Moving a block means moving its burst.
    parts.topParticle = AddEffect(element, ElementVisualParts::ICE_TOP_PARTICLE, {0.0f, 0.7f, 0.0f}, iceColor);
    parts.bottomParticle = AddEffect(element, ElementVisualParts::ICE_BOTTOM_PARTICLE, {0.0f, 0.25f, 0.0f}, iceColor);
    return element.AddComponent<LevelElements::Ice>(std::move(parts));
}

LevelElements::Bomb* ElementVisualBuilder::BuildBomb(GameObject& element, int turnCount) {
    // Hovering over the character's head; the whole object swells, model and count together.
    element.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    // PlaceAtFeet is not used here because it would undo the raised position; only the scale is
    // reset.
    element.GetTransform().SetLocalScale(Vector3::One());
    LevelElements::BombParts parts;
    // Passed on as given; this builder does not check the range.
    parts.turnCount = turnCount;
    // Black with a hot orange rim, so it reads as a danger on every board colour.
    auto shell = MakeMaterial("Bomb", {0.1f, 0.1f, 0.1f, 1.0f});
    shell->outlined = true;
    shell->outlineColor = {1.0f, 0.45f, 0.1f, 1.0f};
    shell->outlineWidth = 0.05f;
    parts.bombModel = AddShape(element, ElementVisualParts::BOMB_MODEL, PrimitiveShape::Sphere, Vector3::Zero(),
                               {0.35f, 0.35f, 0.35f}, shell);
    parts.bombModel->GetComponent<Platform::MeshRenderer>()->SetCustomShape(GameModels::BOMB);
    // The fuse is a child of the model and shrinks with its scale of 0.35: the sideways offset 0.4
    // becomes 0.14 and the size 0.3 becomes 0.105.
    AddShape(*parts.bombModel, "Fuse", PrimitiveShape::Sphere, {0.4f, 0.3f, 0.4f}, Vector3::One() * 0.3f,
             MakeMaterial("Spark", {1.0f, 0.8f, 0.2f, 1.0f}));
    // A child of the element and not of the model, so the model's 0.35 scale does not shrink the
    // label or its height of 0.4.
    GameObject* count = GameObject::CreateChild(ElementVisualParts::BOMB_COUNT, element);
    count->GetTransform().SetLocalPosition({0.0f, 0.4f, 0.0f});
    auto* label = count->AddComponent<Platform::TextLabel3D>();
    label->SetFontSize(0.3f);
    parts.countText = label;
    parts.particle = AddEffect(element, ElementVisualParts::BOMB_PARTICLE, Vector3::Zero(), {1.0f, 0.55f, 0.1f, 1.0f});
    return element.AddComponent<LevelElements::Bomb>(std::move(parts));
}

}  // namespace OrcaWorks::TrailKnot::Content
