/*
 * Numbers objects from 1 in the order they are constructed.
 */
#include "platform/objects/Object.h"

namespace OrcaWorks::Platform {

namespace {
std::uint64_t nextInstanceId = 1;
}

Object::Object() : instanceId(nextInstanceId++) {}

}  // namespace OrcaWorks::Platform
