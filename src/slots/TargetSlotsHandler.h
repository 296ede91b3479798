// A target group: a short row of target slots in one character type's colour. It takes characters of that
// type while it is the current group, and completes once its last slot is handed out and every walk into it
// has ended.
#pragma once

#include <memory>
#include <vector>

#include "board/CharacterDatas.h"
#include "platform/async/Task.h"
#include "platform/callbacks/ListenerList.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Platform {
class MeshRenderer;
}

namespace OrcaWorks::TrailKnot::Characters {
class Character;
}

namespace OrcaWorks::TrailKnot::Slots {

class TargetSlot;

// The parts of a group a template fills in; see SlotAreaBuilder.
struct TargetSlotsHandlerParts {
    Platform::Ref<Platform::MeshRenderer> meshRenderer;  // its material slot 1 shows the type's colour
    std::vector<Platform::Ref<TargetSlot>> slots;        // in fill order; the count is the group's capacity
    std::shared_ptr<Characters::CharacterDatas> characterDatas;
};

class TargetSlotsHandler : public Platform::Component {
public:
    // Without data the group uses CharacterDatas::CreateDefault().
    explicit TargetSlotsHandler(TargetSlotsHandlerParts parts = {});

    // Called once, when the group completes.
    Platform::ListenerList<>& OnComplete() { return onComplete; }

    int CharacterType() const { return characterType; }
    // Once the last slot has been handed out; the character may still be on its way.
    bool IsFull() const { return isFull; }
    // While the group is current and in place; the slots handler sets it, and it is never taken back.
    bool IsReady() const { return isReady; }
    void SetIsReady(bool value) { isReady = value; }
    const std::vector<Platform::Ref<TargetSlot>>& GetSlots() const { return slots; }

    // Stores the type and paints the group in that type's target-slot material. A type without a material is
    // a data error: it is logged and the look stays as it was.
    void SetType(int type);
    // True, with `targetSlot` handed out (see GetEmptySlot), when the character is of this group's type and the
    // group is ready and not full; the caller must fill the slot. Otherwise false and `targetSlot` null.
    bool IsReadyForCharacter(const Characters::Character* character, TargetSlot*& targetSlot);
    // The first slot without an occupant; handing out the last slot of the row makes the group full. Null, with
    // nothing changed, when every slot is taken.
    TargetSlot* GetEmptySlot();
    // A character's walk into one of this group's slots; completion waits for all of them.
    void AddTask(Platform::Task<void> task);

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    // Completion watcher, one per group: full, then every walk into the group ended, then OnComplete. A walk
    // that is cancelled (the level has ended) ends it without completing; so does destroying the group.
    Platform::Task<void> CheckComplete();
    // The walk, then the group's chime for the slot it filled; a cancelled walk ends it silent.
    Platform::Task<void> ChimeWhenArrived(Platform::Task<void> walk);

    Platform::ListenerList<> onComplete;
    Platform::Ref<Platform::MeshRenderer> meshRenderer;
    std::vector<Platform::Ref<TargetSlot>> slots;
    std::shared_ptr<Characters::CharacterDatas> characterDatas;
    int characterType = 0;
    bool isFull = false;
    bool isReady = false;
    std::vector<Platform::Task<void>> tasks;
};

}  // namespace OrcaWorks::TrailKnot::Slots
