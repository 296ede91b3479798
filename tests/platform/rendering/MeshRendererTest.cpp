/*
 * Covers what renderers keep and report: material slots, shapes, links between body segments,
 * blend shape weights and the engine's count of drawn changes. Materials are held by shared
 * pointer, so a test can tell replacing a slot from editing the material in it. Objects are
 * created in the fixture's engine, and frames run only where a destruction has to take effect.
 */
#include "platform/rendering/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/rendering/SkinnedMeshRenderer.h"
#include "platform/rendering/TextLabel3D.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

using MeshRendererTest = Testing::EngineTest;

std::shared_ptr<Material> MakeMaterial(const char* name, Color color) {
    auto material = std::make_shared<Material>();
    material->name = name;
    material->color = color;
    return material;
}

TEST_F(MeshRendererTest, MaterialSlotsAreCopiedOutAndSetBack) {
    auto* renderer = GameObject::Create("group")->AddComponent<MeshRenderer>();
    // Without any slot the first material reads as null.
    EXPECT_EQ(renderer->GetMaterial(), nullptr);

    const auto body = MakeMaterial("body", Color::White());
    renderer->SetMaterial(body);
    ASSERT_EQ(renderer->GetMaterials().size(), 1u) << "setting the first material adds its slot";

    const auto plain = MakeMaterial("plain", Color::Black());
    renderer->SetMaterials({body, plain});
    const auto red = MakeMaterial("red", Color::Red());
    std::vector<std::shared_ptr<Material>> slots = renderer->GetMaterials();
    slots[1] = red;
    EXPECT_EQ(renderer->GetMaterials()[1], plain) << "the list handed out is a copy";
    renderer->SetMaterials(slots);
    EXPECT_EQ(renderer->GetMaterials()[1], red);

    // Replaces the first slot only; the red one behind it stays.
    renderer->SetMaterial(plain);
    EXPECT_EQ(renderer->GetMaterials(), (std::vector<std::shared_ptr<Material>>{plain, red}));
}

TEST_F(MeshRendererTest, SharedMaterialChangesShowOnEveryRenderer) {
    const auto outline = MakeMaterial("outline", Color::White());
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetMaterial(outline);
    b->SetMaterial(outline);
    // The edits come after both renderers were given the material and go through the test's own
    // pointer. They show up only if the renderers hold the same object and not a copy.
    outline->outlined = true;
    outline->color = Color::Red();
    EXPECT_TRUE(b->GetMaterial()->outlined);
    EXPECT_EQ(a->GetMaterial()->color, Color::Red());
}

TEST_F(MeshRendererTest, CustomShapesCarryTheirModelName) {
    auto* renderer = GameObject::Create("pipe")->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->Shape(), PrimitiveShape::Cube);
    // Naming a model also switches the shape from the default cube to Custom; no separate SetShape
    // call is needed.
    renderer->SetCustomShape("Pipe");
    EXPECT_EQ(renderer->Shape(), PrimitiveShape::Custom);
    EXPECT_EQ(renderer->CustomShapeName(), "Pipe");
}

TEST_F(MeshRendererTest, BodySegmentsLinkBothWaysAndRelinkCleanly) {
    auto* head = GameObject::Create("Head")->AddComponent<MeshRenderer>();
    auto* first = GameObject::Create("First")->AddComponent<MeshRenderer>();
    auto* second = GameObject::Create("Second")->AddComponent<MeshRenderer>();
    head->SetNextSegment(first);
    EXPECT_EQ(head->NextSegment(), first);
    EXPECT_EQ(first->PreviousSegment(), head);
    // Linking to another segment has to clear the back link of the old one as well, or First would
    // still name a head that no longer leads to it.
    head->SetNextSegment(second);
    EXPECT_EQ(first->PreviousSegment(), nullptr) << "the segment left behind starts a body of its own";
    EXPECT_EQ(second->PreviousSegment(), head);
    second->GetGameObject().Destroy();
    // Destroy takes effect within a frame, so one has to run before the link is read.
    RunFrames(1);
    EXPECT_EQ(head->NextSegment(), nullptr) << "a destroyed segment ends the body";
}

TEST_F(MeshRendererTest, BlendShapeWeightsByIndex) {
    GameObject* pipe = GameObject::Create("pipe");
    auto* skinned = pipe->AddComponent<SkinnedMeshRenderer>();
    // Asking for the base type finds the derived component.
    EXPECT_EQ(pipe->GetComponent<MeshRenderer>(), skinned) << "drawn like any mesh renderer";
    EXPECT_EQ(skinned->GetBlendShapeWeight(0), 0.0f);

    // Setting the highest index first makes the count 3 at once, and the untouched index 1 in
    // between reads as zero.
    skinned->SetBlendShapeWeight(2, 100.0f);
    skinned->SetBlendShapeWeight(0, 37.5f);
    EXPECT_EQ(skinned->BlendShapeCount(), 3);
    EXPECT_EQ(skinned->GetBlendShapeWeight(0), 37.5f);
    EXPECT_EQ(skinned->GetBlendShapeWeight(1), 0.0f);
    EXPECT_EQ(skinned->GetBlendShapeWeight(2), 100.0f);

    // The two nearest indices outside the valid range of 0 to MAX_BLEND_SHAPES - 1. Setting one
    // stores nothing and reading it gives zero.
    for (const int bad : {-1, SkinnedMeshRenderer::MAX_BLEND_SHAPES}) {
        skinned->SetBlendShapeWeight(bad, 5.0f);
        EXPECT_EQ(skinned->GetBlendShapeWeight(bad), 0.0f);
    }
    // The refused index MAX_BLEND_SHAPES must not have stretched the list.
    EXPECT_EQ(skinned->BlendShapeCount(), 3);
    // The set and the read of -1 leave one message between them.
    EXPECT_EQ(log.Count("Blend shape index -1 out of range on pipe"), 1);
}

// The renderers' setters count a change to what is drawn when the value changes; a material set again counts even
// as the same pointer, for it may have been changed in place first.
TEST_F(MeshRendererTest, RendererSettersCountAChangeOnlyWhenTheValueChanges) {
    struct Case {
        std::string name;
        std::function<void(MeshRenderer&, TextLabel3D&, ParticleEffect&)> change;
        bool counts;
    };
    const auto look = MakeMaterial("look", Color::White());
    // The "same" cases rely on defaults: a new renderer is a cube and a new label is empty. A case
    // that counts must pick a value other than the default.
    const std::vector<Case> cases = {
        {"shape", [](MeshRenderer& r, TextLabel3D&, ParticleEffect&) { r.SetShape(PrimitiveShape::Sphere); }, true},
        {"same shape", [](MeshRenderer& r, TextLabel3D&, ParticleEffect&) { r.SetShape(PrimitiveShape::Cube); }, false},
        {"sorting order", [](MeshRenderer& r, TextLabel3D&, ParticleEffect&) { r.SetSortingOrder(2); }, true},
        {"material set again", [&look](MeshRenderer& r, TextLabel3D&, ParticleEffect&) { r.SetMaterial(look); }, true},
        {"custom model", [](MeshRenderer& r, TextLabel3D&, ParticleEffect&) { r.SetCustomShape("pipe"); }, true},
        {"label text", [](MeshRenderer&, TextLabel3D& l, ParticleEffect&) { l.SetText("3"); }, true},
        {"same label text", [](MeshRenderer&, TextLabel3D& l, ParticleEffect&) { l.SetText(""); }, false},
        {"label colour", [](MeshRenderer&, TextLabel3D& l, ParticleEffect&) { l.SetTextColor(Color::Black()); }, true},
        {"burst played", [](MeshRenderer&, TextLabel3D&, ParticleEffect& p) { p.Play(); }, true},
        {"idle burst stopped", [](MeshRenderer&, TextLabel3D&, ParticleEffect& p) { p.Stop(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so that no case starts from values another one set.
        GameObject* object = GameObject::Create("piece");
        // Kept inactive while it is put together, so that play on awake is off before the object
        // first becomes active. A burst already playing would spoil the case that stops an idle
        // one.
        object->SetActive(false);
        auto* renderer = object->AddComponent<MeshRenderer>();
        // Gives the renderer the very pointer that "material set again" sets a second time.
        renderer->SetMaterial(look);
        auto* label = object->AddComponent<TextLabel3D>();
        auto* effect = object->AddComponent<ParticleEffect>();
        effect->SetPlayOnAwake(false);
        object->SetActive(true);
        // Read only after the setup, which may itself count changes. No frame runs between here
        // and the second reading, so a difference can come only from the case's own call.
        const std::uint64_t before = engine().DrawnRevision();
        c.change(*renderer, *label, *effect);
        // Checks only whether the count rose, not by how much, so a setter may count more than
        // once.
        EXPECT_EQ(engine().DrawnRevision() > before, c.counts);
    }
}

}  // namespace
}  // namespace OrcaWorks::Platform
