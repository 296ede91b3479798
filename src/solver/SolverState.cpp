/*
 * Packs a position into a byte string. Times go in relative to the current frame, so the same
 * situation reached earlier or later can give the same key. Without times, each clock shrinks to
 * whether it has passed.
 */
#include "solver/SolverState.h"

#include <algorithm>

namespace OrcaWorks::TrailKnot::Solver {

namespace {
// Four bytes whatever the value, lowest first: 300 becomes 2c 01 00 00 in hex.
void PushInt(std::string& key, int value) {
    for (int shift = 0; shift < 32; shift += 8) key.push_back(static_cast<char>((value >> shift) & 0xff));
}
}  // namespace

std::string SolverState::Key(int minGapFrames, bool withTimes) const {
    // A time already past is the same as any other past one; without times only that counts.
    const auto ahead = [this, withTimes](int frame) {
        // At frame 100, a frame of 130 gives 30, or 1 without times; a frame of 90 gives 0 either
        // way.
        return withTimes ? std::max(frame - now, 0) : static_cast<int>(frame > now);
    };
    std::string key;
    key.reserve(types.size() * 2 + released.size() * 9 + waiting.size() * 2 + walks.size() * 8 + 32);
    for (std::size_t i = 0; i < types.size(); ++i) {
        key.push_back(static_cast<char>(types[i]));
        key.push_back(static_cast<char>(covers[i]));
    }
    for (std::size_t p = 0; p < released.size(); ++p) {
        key.push_back(static_cast<char>(released[p]));
        PushInt(key, ahead(poppingUntil[p]));
        PushInt(key, ahead(opensAt[p]));
    }
    key.push_back('|');
    for (std::size_t s = 0; s < waiting.size(); ++s) {
        key.push_back(static_cast<char>(waiting[s]));
        key.push_back(static_cast<char>(arrived[s]));
    }
    key.push_back('|');
    for (const SolverWalk& walk : walks) {
        if (withTimes) PushInt(key, walk.end - now);
        key.push_back(static_cast<char>(walk.type));
        key.push_back(static_cast<char>(walk.slot));
        key.push_back(static_cast<char>((walk.intoGroup ? 1 : 0) | (walk.fromBoard ? 2 : 0)));
    }
    key.push_back('|');
    for (const int frame : sendOns) PushInt(key, ahead(frame));
    key.push_back('|');
    PushInt(key, group);
    PushInt(key, held);
    key.push_back(full ? 'f' : '-');
    PushInt(key, ahead(readyAt));
    PushInt(key, moves);
    // A wait past the minimum gap counts as the gap itself: with 25 frames, 40 since the last tap
    // give 25. NEVER is only half of INT_MIN, which leaves this subtraction room before it
    // overflows.
    PushInt(key, withTimes ? std::min(now - lastTap, minGapFrames) : static_cast<int>(now - lastTap >= minGapFrames));
    // Only whether a countdown is set goes in, not the frames left on it.
    key.push_back(deadline == NO_DEADLINE ? 's' : 'r');
    key.push_back(won ? 'w' : '-');
    return key;
}

}  // namespace OrcaWorks::TrailKnot::Solver
