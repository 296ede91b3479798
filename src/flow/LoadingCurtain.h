// The curtain moves every ILoadingApperable makes: fade in or out when the type asks for it, and wait for it.
#pragma once

#include "flow/LoadingType.h"
#include "platform/async/Routine.h"

namespace OrcaWorks::TrailKnot::UIs {
class LoadingWindow;
}

namespace OrcaWorks::Systems::LoadingCurtain {

// The curtain, made from its template on first use; none when there is no template.
TrailKnot::UIs::LoadingWindow* Get();
// For InAndOut and InOnly: appear and wait until visible. Otherwise, or without a curtain, ends at once.
Platform::Routine Raise(TrailKnot::UIs::LoadingWindow* curtain, LoadingType loadingType);
// For InAndOut and OutOnly: disappear (staying active) and wait until hidden. Otherwise ends at once.
Platform::Routine Lower(TrailKnot::UIs::LoadingWindow* curtain, LoadingType loadingType);

}  // namespace OrcaWorks::Systems::LoadingCurtain
