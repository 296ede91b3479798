// Two pool controller types over one pooled component, for tests of the in-game pools.
#pragma once

#include <utility>

#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Template.h"
#include "services/BaseInGamePoolController.h"

namespace OrcaWorks::Systems::Testing {

class PoolToken : public Platform::Component {};

inline Platform::Template TokenTemplate(const char* name) {
    return Platform::Template(name, [](Platform::GameObject& root) { root.AddComponent<PoolToken>(); });
}

class RedPoolController : public BaseInGamePoolController<PoolToken> {};
class BluePoolController : public BaseInGamePoolController<PoolToken> {};

template <typename Controller>
Controller* CreateController(const char* name) {
    return Platform::GameObject::Create(name)->AddComponent<Controller>();
}

}  // namespace OrcaWorks::Systems::Testing
