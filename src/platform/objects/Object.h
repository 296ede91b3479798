// Base of everything that lives in a scene: a name, an identity and the destroyed flag that references test.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace OrcaWorks::Platform {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t GetInstanceId() const { return instanceId; }

    // True once destruction has finished: the object is gone for every reference, even while memory lingers.
    bool IsDestroyed() const { return destroyed; }
    // True from the moment destruction was requested (Destroy at the end of the frame) or started.
    bool IsDestroyPending() const { return destroyPending || destroyed; }

protected:
    void MarkDestroyPending() { destroyPending = true; }
    void MarkDestroyed() { destroyed = true; }

private:
    std::uint64_t instanceId;
    bool destroyPending = false;
    bool destroyed = false;
};

}  // namespace OrcaWorks::Platform
