/*
 * Builds the objects of a slot area from a SlotAreaLayout and computes the same slot paths as
 * plain points. Build makes the waiting slots at once, but the target group only as a template
 * whose lambda runs later, and passes both to a SlotsHandler through its parts. RowX and
 * SlotPathPoints feed the built objects as well as the two path queries, so a change to either
 * moves both together. Children are made before the handler that refers to them.
 */
#include "content/SlotAreaBuilder.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "audio/GameSoundNames.h"
#include "content/SoundComponentBuilder.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Template.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/spline/Spline.h"
#include "slots/Slot.h"
#include "slots/SlotTakenMark.h"
#include "slots/SlotsHandler.h"
#include "slots/TargetSlot.h"
#include "slots/TargetSlotsHandler.h"

namespace OrcaWorks::TrailKnot::Content {

using Platform::GameObject;
using Platform::Vector3;

namespace {

constexpr float BODY_THICKNESS = 0.1f;
constexpr float SOCKET_THICKNESS = 0.01f;
constexpr float SOCKET_SIZE = 0.62f;  // of the slot spacing

// The x of slot `index` in a row of `count` centred on 0.
float RowX(int index, int count, float spacing) {
    // Five slots at spacing 1 stand at -2, -1, 0, 1 and 2; four stand at -1.5, -0.5, 0.5 and 1.5.
    // A single slot lands on 0.
    return (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f) * spacing;
}

std::shared_ptr<Platform::Material> MakeMaterial(const char* name, Platform::Color color) {
    auto material = std::make_shared<Platform::Material>();
    material->name = name;
    material->color = color;
    return material;
}

// A flat box under the slots' feet; a child, so that the slots' own scale (and their occupants') stays 1.
Platform::MeshRenderer* AddBody(GameObject& owner, float width, float depth,
                                std::vector<std::shared_ptr<Platform::Material>> materials) {
    GameObject* body = GameObject::CreateChild(SlotAreaParts::BODY, owner);
    // Lowered by half its thickness, so that a box centred on its own origin has its top face at
    // the owner's y = 0, the height the slots stand at.
    body->GetTransform().SetLocalPosition({0.0f, -BODY_THICKNESS * 0.5f, 0.0f});
    body->GetTransform().SetLocalScale({width, BODY_THICKNESS, depth});
    auto* renderer = body->AddComponent<Platform::MeshRenderer>();
    renderer->SetMaterials(std::move(materials));
    return renderer;
}

// A slot's path, relative to the slot: straight in from the board's side, ending where the occupant stands.
std::vector<Vector3> SlotPathPoints(float entranceLength) { return {{0.0f, 0.0f, -entranceLength}, Vector3::Zero()}; }

// SlotType must be a component that can be constructed from a spline. The spline's points stay
// relative to the slot object, so localPosition is not added to them here.
template <typename SlotType>
SlotType* AddSlot(GameObject& row, const char* name, Vector3 localPosition, float entranceLength) {
    GameObject* object = GameObject::CreateChild(name, row);
    object->GetTransform().SetLocalPosition(localPosition);
    return object->AddComponent<SlotType>(Platform::Spline(SlotPathPoints(entranceLength), Platform::PathType::Linear));
}

// Moves the slot's relative path by the slot's position. A plain addition is enough because the
// builder never turns or scales the slots or their parents.
std::vector<Vector3> SlotPathAt(Vector3 position, float entranceLength) {
    std::vector<Vector3> points = SlotPathPoints(entranceLength);
    for (Vector3& point : points) point = point + position;
    return points;
}

// Shared by Build and WaitingSlotPath, so the built slot and the reported path cannot drift apart.
Vector3 WaitingSlotPosition(const SlotAreaLayout& layout, int index) {
    return {RowX(index, layout.waitingSlotCount, layout.slotSpacing), 0.0f, layout.waitingRowZ};
}

// A darker square on the group under each slot, so a player sees how many places are left as they fill; it
// lights up while the slot is taken (SlotTakenMark).
void AddSocket(GameObject& slot, float spacing, const std::shared_ptr<Platform::Material>& look) {
    GameObject* socket = GameObject::CreateChild("Socket", slot);
    // Raised by half its thickness, so it rests on the body's top face at y = 0 and reaches up to
    // 0.01 instead of being buried in the body.
    socket->GetTransform().SetLocalPosition({0.0f, SOCKET_THICKNESS * 0.5f, 0.0f});
    socket->GetTransform().SetLocalScale({spacing * SOCKET_SIZE, SOCKET_THICKNESS, spacing * SOCKET_SIZE});
    auto* renderer = socket->AddComponent<Platform::MeshRenderer>();
    renderer->SetMaterial(look);
    // The mark sits on the slot itself, while the renderer it is given belongs to the socket
    // child.
    slot.AddComponent<Slots::SlotTakenMark>(renderer);
}

// The two materials are made once and captured, so the groups built from one template start with
// the same ones. The layout is captured by value because the lambda may run after the caller's
// layout is gone.
Platform::Template BuildGroupTemplate(const SlotAreaLayout& layout) {
    auto frame = MakeMaterial("TargetFrame", {0.35f, 0.35f, 0.40f, 1.0f});
    auto socket = MakeMaterial("TargetSocket", {0.0f, 0.0f, 0.0f, 0.22f});
    return Platform::Template(SlotAreaParts::GROUP, [layout, frame, socket](GameObject& root) {
        Slots::TargetSlotsHandlerParts parts;
        parts.characterDatas = layout.characterDatas;
        // One spacing per slot: three slots at -1, 0 and 1 get a body from -1.5 to 1.5, half a
        // spacing past the outer ones.
        const float width = static_cast<float>(layout.targetSlotCount) * layout.slotSpacing;
        // Slot 1 is painted in the group's type when the group is given its type.
        parts.meshRenderer = AddBody(root, width, layout.slotSpacing, {frame, frame});
        for (int i = 0; i < layout.targetSlotCount; ++i) {
            auto* slot = AddSlot<Slots::TargetSlot>(root, SlotAreaParts::TARGET_SLOT,
                                                    {RowX(i, layout.targetSlotCount, layout.slotSpacing), 0.0f, 0.0f},
                                                    layout.entranceLength);
            AddSocket(slot->GetGameObject(), layout.slotSpacing, socket);
            // Slots are collected in order of rising x, the order in which TargetSlotPath counts
            // its index.
            parts.slots.emplace_back(slot);
        }
        // Added once the renderer and all slots are in the parts, which are moved away here and
        // must not be used afterwards.
        root.AddComponent<Slots::TargetSlotsHandler>(std::move(parts));
        using Names = Systems::GameSoundNames;
        SoundComponentBuilder::Add(root, {Names::SLOT_FILL, Names::GROUP_COMPLETE, Names::GROUP_SLIDE});
    });
}

}  // namespace

Slots::SlotsHandler* SlotAreaBuilder::Build(GameObject& levelRoot, const SlotAreaLayout& layout) {
    if (layout.waitingSlotCount < 1 || layout.targetSlotCount < 1)
        throw std::invalid_argument("a slot area needs at least one waiting slot and one target slot, not " +
                                    std::to_string(layout.waitingSlotCount) + " and " +
                                    std::to_string(layout.targetSlotCount));
    GameObject* area = GameObject::CreateChild(SlotAreaParts::ROOT, levelRoot);
    // One material shared by the pads of all waiting slots.
    auto pad = MakeMaterial("WaitingSlot", {0.55f, 0.55f, 0.60f, 1.0f});

    Slots::SlotsHandlerParts parts;
    for (int i = 0; i < layout.waitingSlotCount; ++i) {
        auto* slot = AddSlot<Slots::Slot>(*area, SlotAreaParts::WAITING_SLOT, WaitingSlotPosition(layout, i),
                                          layout.entranceLength);
        // At 0.9 of the spacing, neighbouring pads keep a gap of a tenth of the spacing between
        // them.
        AddBody(slot->GetGameObject(), layout.slotSpacing * 0.9f, layout.slotSpacing * 0.9f, {pad});
        parts.slots.emplace_back(slot);
    }
    GameObject* targets = GameObject::CreateChild(SlotAreaParts::TARGET_PARENT, *area);
    // The row's z is set on this parent alone; the slots of a group keep z = 0 within it.
    // TargetSlotPath relies on this when it uses targetRowZ directly.
    targets->GetTransform().SetLocalPosition({0.0f, 0.0f, layout.targetRowZ});
    parts.targetSlotsHandlerParent = targets;
    parts.targetSlotsHandlerTemplate = BuildGroupTemplate(layout);
    parts.targetSlotsHandlersSpace = layout.targetSlotsHandlersSpace;
    parts.targetSlotsHandlersRise = layout.nextGroupRise;
    return area->AddComponent<Slots::SlotsHandler>(std::move(parts));
}

std::vector<Vector3> SlotAreaBuilder::WaitingSlotPath(const SlotAreaLayout& layout, int index) {
    // With the default layout, index 0 runs from (-2, 0, 4) to (-2, 0, 5): the row's z less the
    // entrance length, then the slot itself.
    return SlotPathAt(WaitingSlotPosition(layout, index), layout.entranceLength);
}

// With the default layout, index 2 runs from (1, 0, 6) to (1, 0, 7).
std::vector<Vector3> SlotAreaBuilder::TargetSlotPath(const SlotAreaLayout& layout, int index) {
    // The group's parent stands at targetRowZ, and the group in front at world x 0.
    return SlotPathAt({RowX(index, layout.targetSlotCount, layout.slotSpacing), 0.0f, layout.targetRowZ},
                      layout.entranceLength);
}

}  // namespace OrcaWorks::TrailKnot::Content
