// What the asset service asks of the holders that keep its finished loads' handles.
#pragma once

namespace OrcaWorks::Systems {

// Every holder, whatever it is keyed by, can let go of all it holds; the service keeps its holders by this.
class IHandleHolder {
public:
    virtual ~IHandleHolder() = default;
    virtual void ReleaseAll() = 0;
};

template <typename T>
class IReleasableHandleHolder : public IHandleHolder {
public:
    // Lets go of the load kept for `asset` (a reference or a key collection); nothing when none is kept.
    virtual void ReleaseTargetAsset(const T& asset) = 0;
};

}  // namespace OrcaWorks::Systems
