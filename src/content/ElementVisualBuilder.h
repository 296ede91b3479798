// Fills the barrel, ice and bomb objects a character template carries: their models, break effects and count
// label, and the element component that drives them.
#pragma once

#include "elements/Bomb.h"

namespace OrcaWorks::Platform {
class GameObject;
}

namespace OrcaWorks::TrailKnot::LevelElements {
class Barrel;
class Ice;
}  // namespace OrcaWorks::TrailKnot::LevelElements

namespace OrcaWorks::TrailKnot::Content {

// Object names below an element object, for tools and tests that look parts up.
struct ElementVisualParts {
    static constexpr const char* BARREL_FULL = "Full";
    static constexpr const char* BARREL_FRACTURE = "Fracture";
    static constexpr const char* ICE_TOP = "Top";
    static constexpr const char* ICE_BOTTOM = "Bottom";
    static constexpr const char* ICE_TOP_PARTICLE = "TopBreak";
    static constexpr const char* ICE_BOTTOM_PARTICLE = "BottomBreak";
    static constexpr const char* BOMB_MODEL = "BombModel";
    static constexpr const char* BOMB_COUNT = "Count";
    static constexpr const char* BOMB_PARTICLE = "Explosion";
};

// Each call fills `element` (an object of a character's template, placed by this builder at the character's
// feet) and returns the component it added. The object's active flag is left alone: the character shows it.
class ElementVisualBuilder {
public:
    static constexpr int BARREL_PIECE_COUNT = 4;

    static LevelElements::Barrel* BuildBarrel(Platform::GameObject& element);
    static LevelElements::Ice* BuildIce(Platform::GameObject& element);
    // `turnCount` below 1 is refused by the bomb (it counts 1 move then).
    static LevelElements::Bomb* BuildBomb(Platform::GameObject& element,
                                          int turnCount = LevelElements::BombParts::DEFAULT_TURN_COUNT);
};

}  // namespace OrcaWorks::TrailKnot::Content
