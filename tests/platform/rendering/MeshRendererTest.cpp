#include "platform/rendering/MeshRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/objects/GameObject.h"
#include "platform/rendering/SkinnedMeshRenderer.h"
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

    renderer->SetMaterial(plain);
    EXPECT_EQ(renderer->GetMaterials(), (std::vector<std::shared_ptr<Material>>{plain, red}));
}

TEST_F(MeshRendererTest, SharedMaterialChangesShowOnEveryRenderer) {
    const auto outline = MakeMaterial("outline", Color::White());
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetMaterial(outline);
    b->SetMaterial(outline);
    outline->outlined = true;
    outline->color = Color::Red();
    EXPECT_TRUE(b->GetMaterial()->outlined);
    EXPECT_EQ(a->GetMaterial()->color, Color::Red());
}

TEST_F(MeshRendererTest, CustomShapesCarryTheirModelName) {
    auto* renderer = GameObject::Create("pipe")->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->Shape(), PrimitiveShape::Cube);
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
    head->SetNextSegment(second);
    EXPECT_EQ(first->PreviousSegment(), nullptr) << "the segment left behind starts a body of its own";
    EXPECT_EQ(second->PreviousSegment(), head);
    second->GetGameObject().Destroy();
    RunFrames(1);
    EXPECT_EQ(head->NextSegment(), nullptr) << "a destroyed segment ends the body";
}

TEST_F(MeshRendererTest, BlendShapeWeightsByIndex) {
    GameObject* pipe = GameObject::Create("pipe");
    auto* skinned = pipe->AddComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(pipe->GetComponent<MeshRenderer>(), skinned) << "drawn like any mesh renderer";
    EXPECT_EQ(skinned->GetBlendShapeWeight(0), 0.0f);

    skinned->SetBlendShapeWeight(2, 100.0f);
    skinned->SetBlendShapeWeight(0, 37.5f);
    EXPECT_EQ(skinned->BlendShapeCount(), 3);
    EXPECT_EQ(skinned->GetBlendShapeWeight(0), 37.5f);
    EXPECT_EQ(skinned->GetBlendShapeWeight(1), 0.0f);
    EXPECT_EQ(skinned->GetBlendShapeWeight(2), 100.0f);

    for (const int bad : {-1, SkinnedMeshRenderer::MAX_BLEND_SHAPES}) {
        skinned->SetBlendShapeWeight(bad, 5.0f);
        EXPECT_EQ(skinned->GetBlendShapeWeight(bad), 0.0f);
    }
    EXPECT_EQ(skinned->BlendShapeCount(), 3);
    EXPECT_EQ(log.Count("Blend shape index -1 out of range on pipe"), 1);
}

}  // namespace
}  // namespace OrcaWorks::Platform
