/*
 * Assembles a snake inside a template lambda, which captures the type, element, bomb count and
 * shared character data. BuildBody makes the visible segments and their spline, and the lambda
 * adds the head marker, the guide and the collider beside them. A CharacterParts value gathers
 * references along the way and is finally moved into the Snake component, so whatever fills it has
 * to run before that.
 */
#include "content/SnakeTemplateBuilder.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "board/Snake.h"
#include "board/SnakeAnimator.h"
#include "board/SnakeSpline.h"
#include "content/CharacterTemplateBuilder.h"
#include "content/ElementVisualBuilder.h"
#include "content/GameModels.h"
#include "elements/Barrel.h"
#include "elements/Ice.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/spline/Spline.h"

namespace OrcaWorks::TrailKnot::Content {

using Characters::CharacterParts;
using Characters::SnakeSpline;
using LevelElements::LevelElementType;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

namespace {

constexpr float HEAD_SIZE = 0.36f;  // segment diameters taper from the head to the tail
constexpr float TAIL_SIZE = 0.24f;

// The body spline with one round segment per joint; the head segment's renderer is the character's look.
SnakeSpline* BuildBody(GameObject& model, const Characters::CharacterDatas& datas, int type, CharacterParts& parts) {
    GameObject* body = GameObject::CreateChild(SnakeTemplateParts::BODY, model);
    std::vector<Vector3> joints;
    std::vector<Ref<GameObject>> segments;
    Platform::MeshRenderer* previous = nullptr;
    const int last = SnakeTemplateParts::JOINT_COUNT - 1;
    for (int i = 0; i <= last; ++i) {
        // Joints are spread evenly about the cell's centre: with five joints 0.2 apart, the head
        // lies at z = 0.4, the middle one at 0 and the tail at -0.4.
        const float fromMiddle = 0.5f * static_cast<float>(last) - static_cast<float>(i);
        joints.push_back({0.0f, 0.0f, SnakeTemplateParts::JOINT_SPACING * fromMiddle});
        GameObject* segment = GameObject::CreateChild(Platform::Log::Format(SnakeTemplateParts::SEGMENT, i), *body);
        // Linear from head to tail: five segments measure 0.36, 0.33, 0.30, 0.27 and 0.24. The
        // division by last needs JOINT_COUNT to be at least 2.
        const float size = HEAD_SIZE + (TAIL_SIZE - HEAD_SIZE) * static_cast<float>(i) / static_cast<float>(last);
        segment->GetTransform().SetLocalScale(Vector3::One() * size);
        auto* renderer = segment->AddComponent<Platform::MeshRenderer>();
        if (i == 0)
            renderer->SetCustomShape(GameModels::SNAKE_HEAD);
        else
            renderer->SetShape(Platform::PrimitiveShape::Sphere);
        // Links run from the head towards the tail, each renderer pointing to the one made after
        // it; the tail gets no next segment.
        if (previous != nullptr) previous->SetNextSegment(renderer);  // drawn as one body
        previous = renderer;
        // A type outside the palette is not an error: its segments are just not given a material
        // here. The check also keeps a negative type from becoming a huge index in the cast.
        if (type >= 0 && type < datas.TypeCount())
            renderer->SetMaterial(datas.materials[static_cast<std::size_t>(type)]);
        if (i == 0) parts.skinnedMesh = renderer;
        segments.emplace_back(segment);
    }
    // Joints and segments were filled in the same loop, so entry i of one belongs to entry i of
    // the other.
    return body->AddComponent<SnakeSpline>(Platform::Spline(std::move(joints), Platform::PathType::CatmullRom),
                                           std::move(segments));
}

}  // namespace

// Null data is replaced here, so the member is never null and Build can dereference it without a
// check.
SnakeTemplateBuilder::SnakeTemplateBuilder(std::shared_ptr<Characters::CharacterDatas> datas)
    : characterDatas(datas ? std::move(datas) : Characters::CharacterDatas::CreateDefault()) {}

Platform::Template SnakeTemplateBuilder::Build(int type, LevelElementType levelElement, int bombTurnCount) const {
    // The lambda holds its own shared pointer to the data, so a template stays usable after this
    // builder is destroyed.
    return Platform::Template("Snake", [type, levelElement, bombTurnCount, datas = characterDatas](GameObject& root) {
        CharacterParts parts;
        parts.characterDatas = datas;
        parts.type = type;

        GameObject* model = GameObject::CreateChild(SnakeTemplateParts::MODEL, root);
        parts.characterModel = model;
        SnakeSpline* body = BuildBody(*model, *datas, type, parts);
        GameObject* head = GameObject::CreateChild(SnakeTemplateParts::HEAD, root);
        // Straight segments, so the head, which walks straight lines, always lies on the guide.
        auto* guide = GameObject::CreateChild(SnakeTemplateParts::GUIDE, root)
                          ->AddComponent<SnakeSpline>(Platform::Spline({}, Platform::PathType::Linear));

        auto* collider = root.AddComponent<Platform::CapsuleCollider>();
        collider->SetCenter({0.0f, 0.2f, 0.0f});
        collider->SetRadius(0.3f);
        collider->SetHeight(1.0f);
        // Lies along z, the axis the joints are laid out on.
        collider->SetDirection(Platform::CapsuleCollider::Axis::Z);
        parts.m_collider = collider;

        // Takes the parts before they are moved into the Snake, so that what it records in them
        // reaches the component.
        CharacterTemplateBuilder::AddLevelElements(root, parts, levelElement, bombTurnCount);

        // The animator comes before the Snake because the Snake receives it through the parts.
        parts.characterAnimator = root.AddComponent<Characters::SnakeAnimator>(body, head, guide);
        root.AddComponent<Characters::Snake>(std::move(parts), head);
        CharacterTemplateBuilder::AddSounds(root);
    });
}

}  // namespace OrcaWorks::TrailKnot::Content
