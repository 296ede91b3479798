// How a load uses the loading curtain: raised for InAndOut and InOnly, lowered for InAndOut and OutOnly.
#pragma once

namespace OrcaWorks::Systems {

enum class LoadingType { None = 0, InAndOut = 1, InOnly = 2, OutOnly = 3 };

}  // namespace OrcaWorks::Systems
