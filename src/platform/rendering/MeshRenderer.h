// What to draw for an object: a shape and its materials. Data only; a front end walks the scene and draws it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/callbacks/ListenerList.h"
#include "platform/engine/DrawnChanges.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/PrimitiveShape.h"

namespace OrcaWorks::Platform {

// Drawn while active and enabled, with the object's world transform.
class MeshRenderer : public Component {
public:
    PrimitiveShape Shape() const { return shape; }
    void SetShape(PrimitiveShape value) { DrawnChanges::Assign(shape, value); }
    // The model name of a Custom shape.
    const std::string& CustomShapeName() const { return customShapeName; }
    // Sets the shape to Custom with the named model.
    void SetCustomShape(std::string modelName);

    // One material per part of the shape, in slot order. A copy: change it and set it back.
    std::vector<std::shared_ptr<Material>> GetMaterials() const { return materials; }
    // The slots themselves, for a reader that changes nothing (the scene walk, every frame).
    const std::vector<std::shared_ptr<Material>>& Materials() const { return materials; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> value);
    // The first slot's material; null when there are no slots.
    std::shared_ptr<Material> GetMaterial() const;
    // Replaces the first slot's material, adding the slot when there is none.
    void SetMaterial(std::shared_ptr<Material> value);
    // Called after every SetMaterials and SetMaterial, so a copier of this look need not compare every frame. Both
    // count as a change to what is drawn even with the same pointer: a material changed in place is set again.
    ListenerList<>& MaterialsChanged() { return materialsChanged; }

    // A body drawn as one smooth shape over a row of round renderers (a snake's segments), head first: the
    // renderer after this one and the one before it; null at the body's ends.
    MeshRenderer* NextSegment() const { return nextSegment.Get(); }
    MeshRenderer* PreviousSegment() const { return previousSegment.Get(); }
    // Makes `next` continue this body (null ends the body here).
    void SetNextSegment(MeshRenderer* next);

    // Renderers with a higher order are drawn over those with a lower one.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { DrawnChanges::Assign(sortingOrder, value); }

private:
    PrimitiveShape shape = PrimitiveShape::Cube;
    std::string customShapeName;
    std::vector<std::shared_ptr<Material>> materials;
    int sortingOrder = 0;
    Ref<MeshRenderer> nextSegment;
    Ref<MeshRenderer> previousSegment;
    ListenerList<> materialsChanged;
};

}  // namespace OrcaWorks::Platform
