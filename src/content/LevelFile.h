// A level as its file describes it, before anything is built from it. The format is described in
// docs/levels.md; the defaults here are the ones a file may leave out.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "elements/LevelElementType.h"
#include "elements/PipeFacing.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"

namespace OrcaWorks::TrailKnot::Content {

struct LevelFile {
    static constexpr float DEFAULT_TIMER = 120.0f;

    // What a file may not exceed, so that every level loads at once, plays at frame rate and keeps its positions
    // finite. docs/levels.md lists them.
    static constexpr int MAX_BOARD_SIDE = 40;       // cells in a row, and rows
    static constexpr int MAX_BOARD_CELLS = 1024;    // cells of the whole board
    static constexpr float MAX_TIMER = 3600.0f;     // seconds
    static constexpr int MAX_QUEUE_LENGTH = 100;    // entries of a pipe's queue; target groups of a level
    static constexpr float MAX_DISTANCE = 1000.0f;  // any position or distance of the level's space, either sign
    static constexpr float MIN_GRID_SCALE = 0.1f;   // each component of 'gridScaleSize'
    static constexpr float MAX_GRID_SCALE = 10.0f;
    static constexpr float MAX_RUN_SPEED = 1000.0f;  // world units per second

    enum class CharacterKind {
        Base,   // replaced by its burst when its walk ends
        Snake,  // trails its body and stays in the slot it walked into
    };

    struct Cell {
        // Routes may cross it when the level starts. A pipe's cell is closed until the pipe has emptied.
        bool walkable = true;
        std::optional<int> characterType;  // none for a cell without a character
        // What the character starts with: None, Ice, Barrel or Bomb.
        LevelElements::LevelElementType element = LevelElements::LevelElementType::None;
        int bombTurnCount = 0;  // with a bomb: the moves of other characters before it explodes, at least 1
    };

    struct Pipe {
        Platform::Vector2Int cell;  // a cell without a character; its neighbour on the `facing` side has one
        LevelElements::PipeFacing facing = LevelElements::PipeFacing::Up;
        std::vector<int> queue;  // character types still to release, front first; never empty

        // The cell in front of the mouth, which the pipe releases onto.
        Platform::Vector2Int SpawnCell() const {
            switch (facing) {
                case LevelElements::PipeFacing::Up: return cell + Platform::Vector2Int::Up();
                case LevelElements::PipeFacing::Down: return cell + Platform::Vector2Int::Down();
                case LevelElements::PipeFacing::Left: return cell + Platform::Vector2Int::Left();
                case LevelElements::PipeFacing::Right: break;
            }
            return cell + Platform::Vector2Int::Right();
        }
    };

    // The slot area beyond the board's top row (+z). Distances in world units in the level's space, whose origin
    // is the board's centre.
    struct Slots {
        int waiting = 5;                   // waiting slots, at least 1
        int targetSlots = 3;               // slots of each target group, at least 1
        std::optional<float> waitingRowZ;  // none: WAITING_ROW_ROWS cell rows beyond the top row's centre
        std::optional<float> targetRowZ;   // none: TARGET_ROW_GAP beyond the waiting row
        float slotSpacing = 1.0f;          // x distance between neighbouring slots; rows are centred on x = 0
        float entranceLength = 1.0f;       // a slot's path runs this far straight in from the board's side
        // x distance between queued target groups, which extend to -x; none: GROUP_GAP_SLOTS slots of room
        // between neighbouring groups, so that the next group waits on screen beside the front one
        std::optional<float> groupSpacing;
    };
    static constexpr float GROUP_GAP_SLOTS = 1.0f;
    static constexpr float WAITING_ROW_ROWS = 2.0f;
    static constexpr float TARGET_ROW_GAP = 2.0f;

    struct Drone {
        Platform::Vector3 parkPoint;  // where the drone rests, in the level's space
    };

    struct Tuning {
        float runSpeed = 10.0f;  // world units per second along a walk, above 0
        Platform::Ease runEase = Platform::Ease::Linear;
        // One colour per character type; empty: the game's default palette.
        std::vector<Platform::Color> colors;
    };

    std::string name;  // names the level's template; the file's name without its extension
    Platform::Vector2Int gridSize;
    Platform::Vector2 gridScaleSize{1.0f, 1.0f};
    Platform::Vector3 pathOffset;
    std::vector<Cell> cells;      // column by column, rows ascending: the board's own cell order
    float timer = DEFAULT_TIMER;  // the time limit in seconds, above 0
    // One target group per entry, in play order; each a character type. Empty only for a board read on its own,
    // which the game does not play.
    std::vector<int> targets;
    CharacterKind characterKind = CharacterKind::Base;
    std::vector<Pipe> pipes;
    Slots slots;
    std::optional<Drone> drone;
    Tuning tuning;
    std::string note;  // the designer's note on what the level is for; the game ignores it

    // y = 0 is the bottom row. The cell must lie on the board.
    const Cell& At(Platform::Vector2Int cell) const { return cells[Index(cell)]; }
    Cell& At(Platform::Vector2Int cell) { return cells[Index(cell)]; }
    // Where the board ends towards the slots: the top row's centre and its far edge, along z.
    float TopRowZ() const { return 0.5f * static_cast<float>(gridSize.y - 1) * gridScaleSize.y; }
    float TopEdgeZ() const { return TopRowZ() + 0.5f * gridScaleSize.y; }
    float WaitingRowZ() const { return slots.waitingRowZ.value_or(TopRowZ() + WAITING_ROW_ROWS * gridScaleSize.y); }
    float TargetRowZ() const { return slots.targetRowZ.value_or(WaitingRowZ() + TARGET_ROW_GAP); }
    float GroupSpacing() const {
        return slots.groupSpacing.value_or((static_cast<float>(slots.targetSlots) + GROUP_GAP_SLOTS) *
                                           slots.slotSpacing);
    }

    // The position of an on-board cell in `cells`.
    std::size_t Index(Platform::Vector2Int cell) const {
        return static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(gridSize.y) +
               static_cast<std::size_t>(cell.y);
    }

    bool Contains(Platform::Vector2Int cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < gridSize.x && cell.y < gridSize.y;
    }
};

}  // namespace OrcaWorks::TrailKnot::Content
