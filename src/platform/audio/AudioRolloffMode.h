// How a positional source fades with its distance from the listener.
#pragma once

namespace OrcaWorks::Platform {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

}  // namespace OrcaWorks::Platform
