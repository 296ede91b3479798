// The two forms of the save file.
#pragma once

namespace OrcaWorks::Platform {

enum class SaveFormat { Binary = 0, JSON = 1 };

}  // namespace OrcaWorks::Platform
