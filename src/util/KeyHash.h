// The hash the insertion-ordered containers use for their keys unless told otherwise.
#pragma once

#include <functional>

#include "platform/math/Vector2.h"

namespace OrcaWorks::Utility {

// Defaults to std::hash; specialised for key types the standard library cannot hash.
template <typename T>
struct KeyHash : std::hash<T> {};

// Cell coordinates key the board's cell table.
template <>
struct KeyHash<Platform::Vector2Int> : Platform::Vector2IntHash {};

}  // namespace OrcaWorks::Utility
