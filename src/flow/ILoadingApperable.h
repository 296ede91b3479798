// What runs a load behind the loading curtain: raising it and lowering it, each waited for.
#pragma once

#include "flow/LoadingType.h"
#include "platform/async/Routine.h"

namespace OrcaWorks::TrailKnot::UIs {
class LoadingWindow;
}

namespace OrcaWorks::Systems {

class ILoadingApperable {
public:
    virtual ~ILoadingApperable() = default;

    virtual Platform::Routine AppearLoadingWindow(TrailKnot::UIs::LoadingWindow* loadingWindow,
                                                  LoadingType loadingType) = 0;
    virtual Platform::Routine DisappearLoadingWindow(TrailKnot::UIs::LoadingWindow* loadingWindow,
                                                     LoadingType loadingType) = 0;
};

}  // namespace OrcaWorks::Systems
