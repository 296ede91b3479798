/*
 * Swaps the socket's material between the shared one and a private copy as the slot's occupant
 * comes and goes. A walk event of the occupant turns the update hook on; the update picks the look
 * from the slot and its group, and keeps the hook only while a flash fades. OnFirstFrame finds the
 * slot, the group and the materials that the other methods rely on.
 */
#include "slots/SlotTakenMark.h"

#include "board/CharacterMoveEvent.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"
#include "slots/TargetSlot.h"
#include "slots/TargetSlotsHandler.h"

namespace OrcaWorks::TrailKnot::Slots {

using namespace Platform;

void SlotTakenMark::OnEnabled() { subscriptions.Add(this, &SlotTakenMark::OnCharacterMove); }

void SlotTakenMark::OnDisabled() { subscriptions.Clear(); }

void SlotTakenMark::OnCharacterMove(const Characters::CharacterMoveEvent& e) {
    // The slot holds its walker from the moment it is handed out until the walker is gone, which is after the
    // walk's last event.
    const TargetSlot* held = slot.Get();
    // The null check matters: an empty slot also gives null, which would match an event without a
    // character.
    if (held != nullptr && e.GetCharacter() != nullptr && held->GetCharacter() == e.GetCharacter())
        SetFrameHookWanted(FramePhase::Update, true);
}

void SlotTakenMark::OnFirstFrame() {
    slot = GetGameObject().GetComponent<TargetSlot>();
    group = GetGameObject().GetComponentInParent<TargetSlotsHandler>();
    if (MeshRenderer* renderer = socket.Get()) {
        freeLook = renderer->GetMaterial();
        // A copy, because recolouring the shared material would change the other sockets too.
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
        // The time left sets the blend: 0.2 s into the flash, 0.6 / 0.8 = 0.75, so the colour is
        // still three quarters FREED_COLOR.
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
    // Stored after the look is chosen, so the flash starts only in the update that first finds the
    // slot empty; later ones go on to the fade instead of starting it again.
    wasTaken = taken;
    // A flash fades frame by frame; any other look holds until the occupant's next walk event.
    SetFrameHookWanted(FramePhase::Update, look == Look::Freed);
}

void SlotTakenMark::Show(Look next) {
    if (next == look && next != Look::Freed) return;
    // Set before the renderer check, so CurrentLook and the update hook follow the slot even when
    // the socket is gone.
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
