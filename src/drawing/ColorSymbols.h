// The symbols that tell colour types apart without their colour (for colour-blind players): a material whose
// texture name is "symbol:NAME" (NAME one of circle, square, triangle, diamond, star, cross, hexagon, heart) gets
// NAME drawn on it. On by default; a setting turns them off.
#pragma once

#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"

namespace OrcaWorks::Platform {
class PreferenceStore;
}

namespace OrcaWorks::Drawing {

class ColorSymbols {
public:
    static constexpr std::string_view PREFIX = "symbol:";
    // The preference that turns them off: "0".
    static constexpr const char* SETTING_KEY = "settings.colorSymbols";

    // Whether they are drawn, for the running engine: on until set, and again after an engine reset.
    static bool Enabled();
    static void SetEnabled(bool value);
    // Reads the setting; a missing or unknown value keeps them on.
    static void LoadSetting(const Platform::PreferenceStore& store);

    // The symbol named by a texture name ("symbol:star") as even-odd contours round `centre`, about `radius`
    // across its widest half; empty for any other texture name.
    static std::vector<std::vector<Platform::Vector2>> Contours(std::string_view textureName, Platform::Vector2 centre,
                                                                float radius);
};

}  // namespace OrcaWorks::Drawing
