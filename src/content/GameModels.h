// The models the game's builders give their renderers, described for the painters.
#pragma once

namespace OrcaWorks::TrailKnot::Content {

class GameModels {
public:
    static constexpr const char* CHARACTER = "Character";   // a capsule with a face and its colour's symbol
    static constexpr const char* SNAKE_HEAD = "SnakeHead";  // a ball with a face and its colour's symbol
    static constexpr const char* BOMB = "Bomb";             // a ball wearing its carrier's symbol under the count
    static constexpr const char* STAR = "Star";
    static constexpr const char* ARROW = "Arrow";  // a notched arrowhead pointing up the local y axis             // a
                                                   // five-pointed star in the local xy plane

    // Registers every model with the running engine (after a reset, again).
    static void Register();
};

}  // namespace OrcaWorks::TrailKnot::Content
