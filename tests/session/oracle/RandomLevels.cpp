/*
 * Builds a random level as JSON text. The index picks the obstacle mix and the character kind, and
 * the seed decides everything else. Group targets are drawn first and the characters are made from
 * them, so the numbers always match; these are then shared out between the pipe's queue and
 * shuffled board cells, and the text is put together last. All draws come from one generator in a
 * fixed order, so adding or moving one changes what follows for the same seed.
 */
#include "session/oracle/RandomLevels.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/random/Random.h"

namespace OrcaWorks::TrailKnot::Oracle {

namespace {
struct Token {
    std::string text = ".";
    bool character = false;
};
}  // namespace

std::string RandomLevels::Make(int index, std::uint64_t seed) {
    Platform::Random random(seed);
    // The remainder is read as a set of obstacle flags. Each full round of mixes switches the
    // kind: base for the first MIXES indices, snake for the next, then base again.
    const unsigned mix = static_cast<unsigned>(index) % MIXES;
    const bool snakes = (index / static_cast<int>(MIXES)) % 2 == 1;
    // Range leaves out its upper bound, as the shuffles below rely on, so the sides are 3 to 5
    // cells.
    const int width = random.Range(3, 6), height = random.Range(3, 6);
    const int types = random.Range(2, 4);
    const int targetSlots = random.Range(1, 4);
    const int waiting = random.Range(2, 6);
    const int cells = width * height;
    // Most cells hold a character; the groups take exactly those, plus what the pipe holds.
    const int pipeQueue = (mix & PIPE) != 0 ? random.Range(1, 3) : 0;
    // With 4 x 4 cells, a queue of 2 and 3 slots: (12 - 1 + 2) / 3 gives 4 groups, so 12
    // characters, 10 of them on the board.
    const int groups = std::max(1, (cells * 3 / 4 - 1 + pipeQueue) / targetSlots);
    std::vector<int> targets;
    // The first groups take each type once, as far as they go; the rest draw freely.
    for (int g = 0; g < groups; ++g) targets.push_back(g < types ? g : random.Range(0, types));
    for (std::size_t i = targets.size(); i > 1; --i)
        std::swap(targets[i - 1], targets[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);
    std::vector<int> characters;
    for (const int type : targets)
        for (int s = 0; s < targetSlots; ++s) characters.push_back(type);
    for (std::size_t i = characters.size(); i > 1; --i)
        std::swap(characters[i - 1], characters[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);

    // Rows top first; the pipe stands at the bottom row's middle, facing up onto the cell above it.
    std::vector<std::vector<Token>> board(static_cast<std::size_t>(height), std::vector<Token>(width));
    std::vector<int> queue;
    // Moved out of the list, not copied, so queue and board together still fill the groups
    // exactly.
    for (int q = 0; q < pipeQueue; ++q) {
        queue.push_back(characters.back());
        characters.pop_back();
    }
    std::vector<std::pair<int, int>> free;
    const int pipeX = width / 2;
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            if (pipeQueue == 0 || row != height - 1 || x != pipeX) free.emplace_back(row, x);
    for (std::size_t i = free.size(); i > 1; --i)
        std::swap(free[i - 1], free[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);
    if (pipeQueue > 0) {
        // The spawn cell must hold a character.
        const auto spawn = std::find(free.begin(), free.end(), std::pair<int, int>{height - 2, pipeX});
        // The first free cell gets the first character, so the swap fills the spawn cell. It is
        // always found: with at least three rows, it is never the pipe's own.
        std::iter_swap(free.begin(), spawn);
    }
    // Three quarters of the cells at most hold the groups' characters, so they all fit.
    for (std::size_t c = 0; c < characters.size(); ++c) {
        Token& token = board[static_cast<std::size_t>(free[c].first)][static_cast<std::size_t>(free[c].second)];
        token.text = std::to_string(characters[c]);
        token.character = true;
        // One roll for all three obstacles, in separate bands, so a character gets one at most:
        // 0.2 can only mean a barrel, and nothing if the mix has none.
        const float roll = random.Value();
        if ((mix & ICE) != 0 && roll < 0.15f) token.text += "i";
        if ((mix & BARREL) != 0 && roll >= 0.15f && roll < 0.3f) token.text += "b";
        if ((mix & BOMB) != 0 && roll >= 0.3f && roll < 0.38f) token.text += "B" + std::to_string(random.Range(1, 9));
    }
    for (std::size_t c = characters.size(); c < free.size(); ++c)
        if (random.Value() < 0.3f)
            board[static_cast<std::size_t>(free[c].first)][static_cast<std::size_t>(free[c].second)].text = "#";

    std::string json = "{\"gridScaleSize\": [1, 1], \"timer\": " + std::to_string(random.Range(15, 90)) +
                       ", \"characterKind\": \"" + (snakes ? "snake" : "base") + "\", \"targets\": [";
    for (std::size_t t = 0; t < targets.size(); ++t) json += (t ? ", " : "") + std::to_string(targets[t]);
    json += "], \"slots\": {\"waiting\": " + std::to_string(waiting) +
            ", \"targetSlots\": " + std::to_string(targetSlots) + "}";
    json += ", \"tuning\": {\"runSpeed\": " + std::to_string(random.Range(3, 11)) + "}";
    if (!queue.empty()) {
        // Cells count y from the bottom, so the board's last row is y 0.
        json += ", \"pipes\": [{\"cell\": [" + std::to_string(pipeX) + ", 0], \"facing\": \"up\", \"queue\": [";
        for (std::size_t q = 0; q < queue.size(); ++q) json += (q ? ", " : "") + std::to_string(queue[q]);
        json += "]}]";
    }
    // Columns end at width - 1, so the point lies just beyond the right edge.
    if ((mix & DRONE) != 0) json += ", \"drone\": {\"parkPoint\": [" + std::to_string(width) + ", 0, 0]}";
    json += ", \"board\": [";
    for (int row = 0; row < height; ++row) {
        json += row ? ", \"" : "\"";
        for (int x = 0; x < width; ++x)
            json += (x ? " " : "") + board[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)].text;
        json += "\"";
    }
    return json + "]}";
}

}  // namespace OrcaWorks::TrailKnot::Oracle
