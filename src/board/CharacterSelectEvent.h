// Selection feedback for a character; offered to listeners, the game's own flow does not send it.
#pragma once

#include <memory>

#include "board/Character.h"
#include "framework/CustomEvent.h"
#include "framework/EventManager.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::TrailKnot::Characters {

class CharacterSelectEvent : public Systems::CustomEvent {
public:
    // Builds the record and sends it.
    static std::shared_ptr<CharacterSelectEvent> Create(Character* character) {
        auto record = std::shared_ptr<CharacterSelectEvent>(new CharacterSelectEvent(character));
        Systems::EventManager::Send(record);
        return record;
    }

    Character* GetCharacter() const { return character.Get(); }

private:
    explicit CharacterSelectEvent(Character* character) : character(character) {}

    Platform::Ref<Character> character;
};

}  // namespace OrcaWorks::TrailKnot::Characters
