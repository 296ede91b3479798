// The names the game's event sounds are looked up by, in "audio.json" and on the objects that make them.
#pragma once

namespace OrcaWorks::Systems {

struct GameSoundNames {
    // Characters
    static constexpr const char* TAP = "Tap";           // a tap that sends a character off
    static constexpr const char* NO_ROUTE = "NoRoute";  // a tap on a character with no way out
    static constexpr const char* ARRIVE = "Arrive";     // a snake's walk ending in its slot
    static constexpr const char* BURST = "Burst";       // a base character's walk ending in its burst
    // Slots
    static constexpr const char* SLOT_FILL = "SlotFill";            // a walk into a target slot has ended
    static constexpr const char* GROUP_COMPLETE = "GroupComplete";  // a full group flies off
    static constexpr const char* GROUP_SLIDE = "GroupSlide";        // the next group slides in
    // Rewards
    static constexpr const char* STAR = "Star";  // pitched up along a sweep of stars
    // Level elements
    static constexpr const char* ICE_CRACK = "IceCrack";
    static constexpr const char* ICE_BREAK = "IceBreak";
    static constexpr const char* BARREL_OPEN = "BarrelOpen";
    static constexpr const char* BOMB_TICK = "BombTick";
    static constexpr const char* BOMB_TICK_URGENT = "BombTickUrgent";  // the bomb's last moves
    static constexpr const char* BOMB_EXPLODE = "BombExplode";
    static constexpr const char* PIPE_RELEASE = "PipeRelease";
    static constexpr const char* DRONE_FLY = "DroneFly";
    static constexpr const char* CAGE_DROP = "CageDrop";
    // Interface
    static constexpr const char* COUNTDOWN_TICK = "CountdownTick";
    static constexpr const char* COUNTDOWN_TICK_URGENT = "CountdownTickUrgent";  // the last three seconds
    static constexpr const char* WON = "Won";
    static constexpr const char* FAILED = "Failed";
};

}  // namespace OrcaWorks::Systems
