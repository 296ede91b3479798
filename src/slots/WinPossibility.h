// Whether a level can still be won by counting: every colour needs at least as many characters left as its
// groups still have free slots. A "no" is certain (no order of moves helps); a "yes" only means the count allows
// it. Characters left are those on the board (under ice, a barrel, a bomb or a cage too), those queued in its
// pipes and those in or walking into a waiting slot; a character walking into the current group already holds its
// slot there. A base character that bursts in a group that is not full yet frees its slot, and the count sees the
// slot free again.
#pragma once

#include <map>

namespace OrcaWorks::TrailKnot::Grids {
class GridManager;
}

namespace OrcaWorks::TrailKnot::Slots {

class SlotsHandler;

class WinPossibility {
public:
    // Characters left per colour, against free slots still to fill per colour.
    struct Count {
        std::map<int, int> left;
        std::map<int, int> needed;
        // Some colour has fewer characters left than its slots need.
        bool IsShort() const;
    };

    static Count CountOf(const Grids::GridManager& board, const SlotsHandler& slots);
    // False once the count rules a win out; true while it allows one (or the board has no slot area).
    static bool CanStillBeWon(const Grids::GridManager& board);
};

}  // namespace OrcaWorks::TrailKnot::Slots
