// State the whole program shares for one run of the engine (the seeded random source, the installed services,
// the settings and libraries content loaded): kept as an engine module, so an engine reset starts it afresh.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/EngineModule.h"

namespace OrcaWorks::Platform {

// One value of T per engine, made with T() on first use and dropped when the engine shuts down or is reset.
// Its owner keeps T private to its own file and offers accessors; nothing else names the module. A T's destructor
// must not reach for the engine: it runs while the engine drops its modules.
template <typename T>
class EngineState : public EngineModule {
public:
    static T& Current() { return Engine::Current().GetModule<EngineState<T>>().value; }

private:
    T value{};
};

}  // namespace OrcaWorks::Platform
