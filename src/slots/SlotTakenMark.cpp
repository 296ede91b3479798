#include "slots/SlotTakenMark.h"

#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"
#include "slots/TargetSlot.h"
#include "slots/TargetSlotsHandler.h"

namespace OrcaWorks::TrailKnot::Slots {

using namespace Platform;

void SlotTakenMark::OnFirstFrame() {
    slot = GetGameObject().GetComponent<TargetSlot>();
    group = GetGameObject().GetComponentInParent<TargetSlotsHandler>();
    if (MeshRenderer* renderer = socket.Get()) {
        freeLook = renderer->GetMaterial();
        ownLook = std::make_shared<Material>(freeLook ? *freeLook : Material());
    }
}

void SlotTakenMark::OnUpdate() {
    const TargetSlot* held = slot.Get();
    if (held == nullptr || !ownLook) return;
    const bool taken = held->HasCharacter();
    const TargetSlotsHandler* owner = group.Get();
    if (taken) {
        Show(Look::Taken);
    } else if (wasTaken && owner != nullptr && !owner->IsFull()) {
        flashLeft = FREED_FLASH_TIME;
        Show(Look::Freed);
    } else if (look == Look::Freed) {
        flashLeft -= Time::DeltaTime();
        if (flashLeft <= 0.0f) {
            Show(Look::Free);
        } else {
            ownLook->color = Color::Lerp(freeLook->color, FREED_COLOR, flashLeft / FREED_FLASH_TIME);
            socket->SetMaterial(ownLook);
        }
    } else {
        Show(Look::Free);
    }
    wasTaken = taken;
}

void SlotTakenMark::Show(Look next) {
    if (next == look && next != Look::Freed) return;
    look = next;
    MeshRenderer* renderer = socket.Get();
    if (renderer == nullptr) return;
    if (next == Look::Free) {
        renderer->SetMaterial(freeLook);
        return;
    }
    ownLook->color = next == Look::Taken ? TAKEN_COLOR : FREED_COLOR;
    renderer->SetMaterial(ownLook);
}

}  // namespace OrcaWorks::TrailKnot::Slots
