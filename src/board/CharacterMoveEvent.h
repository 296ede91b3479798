// Sent at the start and at the successful end of every walk.
#pragma once

#include "board/Character.h"
#include "board/CharacterMoveStatus.h"
#include "framework/SelfSendingEvent.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::TrailKnot::Characters {

class CharacterMoveEvent : public Systems::SelfSendingEvent<CharacterMoveEvent, Character*, CharacterMoveStatus> {
public:
    // Null once the walking character has been destroyed (a base character's walk ends so).
    Character* GetCharacter() const { return character.Get(); }
    CharacterMoveStatus GetCharacterMoveStatus() const { return status; }

private:
    friend EventRecord;
    CharacterMoveEvent(Character* character, CharacterMoveStatus status) : character(character), status(status) {}

    Platform::Ref<Character> character;
    CharacterMoveStatus status;
};

}  // namespace OrcaWorks::TrailKnot::Characters
