// Selection feedback for a character; offered to listeners, the game's own flow does not send it.
#pragma once

#include "board/Character.h"
#include "framework/SelfSendingEvent.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::TrailKnot::Characters {

class CharacterSelectEvent : public Systems::SelfSendingEvent<CharacterSelectEvent, Character*> {
public:
    Character* GetCharacter() const { return character.Get(); }

private:
    friend EventRecord;
    explicit CharacterSelectEvent(Character* character) : character(character) {}

    Platform::Ref<Character> character;
};

}  // namespace OrcaWorks::TrailKnot::Characters
