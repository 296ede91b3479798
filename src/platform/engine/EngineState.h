// A value an engine keeps for the whole program while it runs (see Engine::State).
#pragma once

namespace OrcaWorks::Platform {

class EngineStateBase {
public:
    virtual ~EngineStateBase() = default;
};

template <typename T>
class EngineState final : public EngineStateBase {
public:
    T value{};
};

}  // namespace OrcaWorks::Platform
