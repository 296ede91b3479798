// Base of the obstacles that sit on a character or a cell and react when a neighbouring cell is vacated.
#pragma once

#include "elements/LevelElementType.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::TrailKnot::Characters {
class Character;
}

namespace OrcaWorks::TrailKnot::Grids {
class GridElement;
}

namespace OrcaWorks::TrailKnot::LevelElements {

class LevelElementBase : public Platform::Component {
public:
    LevelElementType GetLevelElementType() const { return levelElementType; }
    Characters::Character* GetCharacter() const { return character.Get(); }
    bool IsActive() const { return isActive; }

    // Takes `owner` as the character the element sits on, then shows the element.
    virtual void SetCharacterAndShow(Characters::Character* owner);
    // `vacated` is the neighbouring cell that has just been emptied.
    virtual void NeigborDestroyAction(Grids::GridElement* vacated) = 0;
    virtual void Show();
    // Out of force; the character returns to its default look and becomes free.
    virtual void Hide();

protected:
    explicit LevelElementBase(LevelElementType type) : levelElementType(type) {}

    // Template parts are optional: a missing one is skipped.
    static void SetPartActive(const Platform::Ref<Platform::GameObject>& part, bool value) {
        if (Platform::GameObject* object = part.Get()) object->SetActive(value);
    }
    // The named sound, from the character that carries the element: the element's own object is switched off
    // as it breaks, which would cut the sound short.
    void PlaySound(const char* name) const;

    // Moves the colour of `piece`'s own look `share` of the way to the colour of the character the element sits
    // on, keeping the piece's transparency; the look is copied first, as a template's looks are shared. With
    // `withSymbol` the piece also wears the character's colour symbol, for a piece that hides the character: on
    // its innermost look (copied too), the one a symbol is drawn on, so the symbols' setting rules it as any.
    void TintWithCharacter(const Platform::Ref<Platform::GameObject>& piece, float share,
                           bool withSymbol = false) const;

    LevelElementType levelElementType;
    Platform::Ref<Characters::Character> character;
    bool isActive = false;
};

}  // namespace OrcaWorks::TrailKnot::LevelElements
