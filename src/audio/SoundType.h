// The kinds of sound effect the interface plays.
#pragma once

#include <cstdint>

namespace OrcaWorks::Systems {

enum class SoundType : std::int32_t {
    None = 0,
    ButtonClick = 1,
    ToggleButtonEnabled = 2,
    ToggleButtonDisabled = 3,
    CurrencyUpdate = 4,
};

}  // namespace OrcaWorks::Systems
