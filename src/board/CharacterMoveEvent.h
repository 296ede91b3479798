// Sent at the start and at the successful end of every walk.
#pragma once

#include <memory>

#include "board/Character.h"
#include "board/CharacterMoveStatus.h"
#include "framework/CustomEvent.h"
#include "framework/EventManager.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::TrailKnot::Characters {

class CharacterMoveEvent : public Systems::CustomEvent {
public:
    // Builds the record and sends it.
    static std::shared_ptr<CharacterMoveEvent> Create(Character* character, CharacterMoveStatus status) {
        auto record = std::shared_ptr<CharacterMoveEvent>(new CharacterMoveEvent(character, status));
        Systems::EventManager::Send(record);
        return record;
    }

    // Null once the walking character has been destroyed (a base character's walk ends so).
    Character* GetCharacter() const { return character.Get(); }
    CharacterMoveStatus GetCharacterMoveStatus() const { return status; }

private:
    CharacterMoveEvent(Character* character, CharacterMoveStatus status) : character(character), status(status) {}

    Platform::Ref<Character> character;
    CharacterMoveStatus status;
};

}  // namespace OrcaWorks::TrailKnot::Characters
