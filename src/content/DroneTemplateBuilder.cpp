/*
 * Describes the drone rig as a template: a function that fills a root object with a park point, a
 * drone made of simple shapes and a cage hanging from it. The materials are made once in Build and
 * captured by shared pointer, so each run of the function uses the same ones. Drone and Cage
 * components are added first, because the DroneController on the root is handed pointers to them.
 */
#include "content/DroneTemplateBuilder.h"

#include <memory>
#include <utility>

#include "audio/GameSoundNames.h"
#include "content/SoundComponentBuilder.h"
#include "elements/Cage.h"
#include "elements/DroneController.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"

namespace OrcaWorks::TrailKnot::Content {

using Platform::GameObject;
using Platform::PrimitiveShape;
using Platform::Vector3;

namespace {

// Position and scale are relative to the parent, so a scaled parent would stretch the part as
// well.
void AddShape(GameObject& parent, const char* name, PrimitiveShape shape, Vector3 position, Vector3 scale,
              const std::shared_ptr<Platform::Material>& material) {
    GameObject* part = GameObject::CreateChild(name, parent);
    part->GetTransform().SetLocalPosition(position);
    part->GetTransform().SetLocalScale(scale);
    auto* renderer = part->AddComponent<Platform::MeshRenderer>();
    renderer->SetShape(shape);
    renderer->SetMaterial(material);
}

std::shared_ptr<Platform::Material> MakeMaterial(const char* name, Platform::Color color) {
    auto material = std::make_shared<Platform::Material>();
    material->name = name;
    material->color = color;
    return material;
}

}  // namespace

Platform::Template DroneTemplateBuilder::Build(Vector3 parkPoint, LevelElements::DroneSettings settings) {
    auto droneLook = MakeMaterial("Drone", {0.25f, 0.25f, 0.3f, 1.0f});
    auto rotorLook = MakeMaterial("DroneRotor", {0.85f, 0.9f, 0.95f, 0.75f});
    auto cageLook = MakeMaterial("Cage", {0.8f, 0.8f, 0.85f, 0.5f});
    cageLook->outlined = true;  // a dark frame reads as bars round whatever it holds
    cageLook->outlineColor = {0.2f, 0.2f, 0.25f, 1.0f};
    cageLook->outlineWidth = 0.04f;
    // Everything is captured by value, so the function does not depend on variables of Build that
    // are gone when it runs.
    return Platform::Template(
        "DroneController", [parkPoint, settings, droneLook, rotorLook, cageLook](GameObject& root) {
            GameObject* park = GameObject::CreateChild(DroneTemplateParts::PARK_POINT, root);
            park->GetTransform().SetLocalPosition(parkPoint);

            GameObject* droneObject = GameObject::CreateChild(DroneTemplateParts::DRONE, root);
            droneObject->GetTransform().SetLocalPosition(parkPoint + settings.takeCageOffset);
            // The size goes on the Body part and not on droneObject, whose space the rotors and
            // the cage share. The body is 0.8 wide, which puts its corners at 0.4 either side.
            AddShape(*droneObject, "Body", PrimitiveShape::Cube, Vector3::Zero(), {0.8f, 0.15f, 0.8f}, droneLook);
            // A rotor over each corner makes it a drone at a glance.
            for (const float x : {-0.4f, 0.4f})
                for (const float z : {-0.4f, 0.4f})
                    AddShape(*droneObject, "Rotor", PrimitiveShape::Cylinder, {x, 0.1f, z}, {0.38f, 0.02f, 0.38f},
                             rotorLook);

            // Held below the drone by exactly the hovering offset, so it lands on a cell's centre when dropped there.
            GameObject* cageObject = GameObject::CreateChild(DroneTemplateParts::CAGE, *droneObject);
            // With a park point of (2, 0, 3) and an offset of (0, 1.5, 0), the drone starts at (2,
            // 1.5, 3) and the cage's origin comes back to (2, 0, 3). Changing one of the two
            // positions means changing the other.
            cageObject->GetTransform().SetLocalPosition(-settings.takeCageOffset);
            // The bars are raised by 0.5 because the cage's origin marks where it stands, not its
            // middle.
            AddShape(*cageObject, "Bars", PrimitiveShape::Cylinder, {0.0f, 0.5f, 0.0f}, {0.8f, 0.5f, 0.8f}, cageLook);

            LevelElements::DroneControllerParts parts;
            parts.parkPoint = park;
            parts.drone = droneObject->AddComponent<LevelElements::Drone>(settings);
            SoundComponentBuilder::Add(*droneObject,
                                       {Systems::GameSoundNames::DRONE_FLY, Systems::GameSoundNames::CAGE_DROP});
            parts.cage = cageObject->AddComponent<LevelElements::Cage>();
            // Comes last, since parts is moved from here and must already hold the park point, the
            // drone and the cage.
            root.AddComponent<LevelElements::DroneController>(std::move(parts));
        });
}

}  // namespace OrcaWorks::TrailKnot::Content
