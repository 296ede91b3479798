// Where a component comes in a search of the scenes: scene by scene, each depth first, an object's own
// components before those of its children.
#pragma once

#include <cstddef>
#include <vector>

namespace OrcaWorks::Platform {

class Component;

// Keys compare lexicographically in that order (for components of one type, among those of their type).
std::vector<std::size_t> SceneOrderKey(const Component& component);

}  // namespace OrcaWorks::Platform
