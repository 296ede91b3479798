// The faces an emoji feedback can show.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace OrcaWorks::UI {

// Numbers the faces from 0 to 16 and converts between a face and its name through one table
// indexed by the enum's value.
enum class EmojiType {
    None = 0,
    Shy = 1,
    LipOutFace = 2,
    HeartEyes = 3,
    GlassFace = 4,
    SphereEyeLaugh = 5,
    SlitEye = 6,
    CrySmiling = 7,
    ElipticalEye = 8,
    SlitEye2 = 9,
    SweatingFace = 10,
    LoudCrying = 11,
    OneEyeSlit = 12,
    Muck = 13,
    RollCrySmiling = 14,
    SimpleSmile = 15,
    Sad = 16,
};

// Entry i names the type with value i, so the order must match the enum: GlassFace = 4 is entry 4.
inline constexpr std::array<std::string_view, 17> EMOJI_TYPE_NAMES{
    "None",       "Shy",        "LipOutFace",     "HeartEyes",   "GlassFace",    "SphereEyeLaugh",
    "SlitEye",    "CrySmiling", "ElipticalEye",   "SlitEye2",    "SweatingFace", "LoudCrying",
    "OneEyeSlit", "Muck",       "RollCrySmiling", "SimpleSmile", "Sad"};

// The type must be a listed one, as its value is the index.
inline std::string_view NameOf(EmojiType type) { return EMOJI_TYPE_NAMES[static_cast<std::size_t>(type)]; }

// Matches exactly, case included: "Sad" gives Sad, "sad" gives nothing.
inline std::optional<EmojiType> EmojiTypeNamed(std::string_view name) {
    for (std::size_t i = 0; i < EMOJI_TYPE_NAMES.size(); ++i)
        if (EMOJI_TYPE_NAMES[i] == name) return static_cast<EmojiType>(i);
    return std::nullopt;
}

}  // namespace OrcaWorks::UI
