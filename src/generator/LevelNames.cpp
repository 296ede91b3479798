/*
 * Picks a level's name from a fixed word list by its seed, stepping past words already taken. The
 * result depends on the seed, the taken set and the order of the list, so the same three give the
 * same name again.
 */
#include "generator/LevelNames.h"

namespace OrcaWorks::TrailKnot::Generator {

const std::vector<std::string_view>& LevelNames::Words() {
    // Built on the first call and kept for the life of the program; the views point at string
    // literals, so they stay valid. Adding, removing or moving a word changes the names that seeds
    // give.
    static const std::vector<std::string_view> words = {
        "acorn",    "alder",    "anchor",  "aspen",    "atlas",    "badger",     "bamboo",   "basin",    "beacon",
        "bramble",  "breeze",   "brook",   "burrow",   "cairn",    "canyon",     "cascade",  "cedar",    "chimney",
        "cinder",   "clover",   "cobble",  "comet",    "copper",   "coral",      "cove",     "crag",     "creek",
        "crescent", "crossing", "crown",   "dapple",   "delta",    "drift",      "dune",     "ember",    "estuary",
        "falcon",   "fern",     "fjord",   "flint",    "foothill", "forge",      "fountain", "foxglove", "garnet",
        "geyser",   "glade",    "glen",    "granite",  "grotto",   "harbour",    "harvest",  "hazel",    "heath",
        "heron",    "hollow",   "horizon", "inlet",    "ivy",      "jasper",     "juniper",  "kestrel",  "kettle",
        "lagoon",   "lantern",  "larch",   "lattice",  "ledge",    "lichen",     "linden",   "lookout",  "maple",
        "marsh",    "meadow",   "mesa",    "millpond", "mistral",  "moor",       "moss",     "nettle",   "nook",
        "oasis",    "orchard",  "osprey",  "otter",    "outpost",  "paddock",    "pebble",   "pine",     "plateau",
        "pond",     "poppy",    "quarry",  "quill",    "rapids",   "raven",      "reed",     "ridge",    "rookery",
        "rowan",    "saffron",  "sandbar", "sapling",  "shale",    "shingle",    "shoal",    "sierra",   "slate",
        "sorrel",   "spire",    "spring",  "spruce",   "summit",   "sundial",    "swallow",  "tamarack", "terrace",
        "thicket",  "thistle",  "tide",    "timber",   "topaz",    "torrent",    "trellis",  "tundra",   "twine",
        "valley",   "vane",     "verge",   "vine",     "vista",    "wattle",     "weir",     "willow",   "windmill",
        "wren",     "yarrow",   "zephyr",  "bluff",    "caravan",  "lighthouse", "mooring",  "pinnacle", "riverbend",
    };
    return words;
}

std::string LevelNames::Choose(std::uint64_t seed, const std::set<std::string>& taken) {
    const std::vector<std::string_view>& words = Words();
    // The list must not be empty, since its size is the divisor. With 144 words, seed 145 gives
    // index 1, "alder".
    const std::size_t first = static_cast<std::size_t>(seed % words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The index wraps, so a search that starts at "riverbend", the last word, goes on at
        // "acorn", and each word is tried once.
        std::string word(words[(first + i) % words.size()]);
        if (!taken.contains(word)) return word;
    }
    // Reached when the whole list is taken: the seed's own word is numbered from 2, as in
    // "alder-2" and then "alder-3", until one is free.
    for (std::uint64_t n = 2;; ++n) {
        std::string word = std::string(words[first]) + "-" + std::to_string(n);
        if (!taken.contains(word)) return word;
    }
}

}  // namespace OrcaWorks::TrailKnot::Generator
