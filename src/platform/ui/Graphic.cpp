/*
 * Gives a new graphic its rectangle transform at creation and enters it in the index that pointer
 * hit tests walk.
 */
#include "platform/ui/Graphic.h"

#include "platform/objects/ComponentIndex.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace OrcaWorks::Platform {

RectTransform& Graphic::Rectangle() const { return RectTransform::GetOrAdd(GetGameObject()); }

void Graphic::OnCreated() {
    Rectangle();
    ComponentIndex<Graphic>::Current().Add(*this);
}

}  // namespace OrcaWorks::Platform
