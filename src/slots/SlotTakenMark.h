// Shows on a target slot's socket whether the slot is taken: lit from the moment the slot is handed out (while the
// character still walks to it) for as long as it holds a character. A slot freed again before its group is full
// (a base character that burst there) flashes warm and fades back to empty, so the player sees the place lost.
// A slot is taken or freed only as a walk into it begins or ends, so the mark looks again in the update after
// its occupant's walk event, and stays off the frame while it shows a steady look.
#pragma once

#include <memory>

#include "framework/EventSubscriptions.h"
#include "platform/math/Color.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Platform {
class Material;
class MeshRenderer;
}  // namespace OrcaWorks::Platform

namespace OrcaWorks::TrailKnot::Characters {
class CharacterMoveEvent;
}

namespace OrcaWorks::TrailKnot::Slots {

class TargetSlot;
class TargetSlotsHandler;

class SlotTakenMark : public Platform::Component {
public:
    enum class Look { Free, Taken, Freed };

    static constexpr float FREED_FLASH_TIME = 0.8f;
    static constexpr Platform::Color TAKEN_COLOR{1.0f, 1.0f, 1.0f, 0.55f};
    static constexpr Platform::Color FREED_COLOR{1.0f, 0.55f, 0.1f, 0.95f};

    // `socket` is the slot's socket, whose own look stands for a free slot.
    explicit SlotTakenMark(Platform::Ref<Platform::MeshRenderer> socket) : socket(std::move(socket)) {}

    Look CurrentLook() const { return look; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void OnCharacterMove(const Characters::CharacterMoveEvent& e);
    void Show(Look next);

    Platform::Ref<Platform::MeshRenderer> socket;
    Platform::Ref<TargetSlot> slot;
    Platform::Ref<TargetSlotsHandler> group;
    std::shared_ptr<Platform::Material> freeLook;  // the socket's own, shared with the other sockets
    std::shared_ptr<Platform::Material> ownLook;   // this slot's, changed as it is taken and freed
    Look look = Look::Free;
    bool wasTaken = false;
    float flashLeft = 0.0f;
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot::Slots
