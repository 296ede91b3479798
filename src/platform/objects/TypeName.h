// Readable class names for logs, saved type identities and objects named after their component.
#pragma once

#include <string>
#include <typeinfo>

namespace OrcaWorks::Platform {

// The full name with "." between namespaces, e.g. "OrcaWorks.Systems.SaveSystem".
std::string FullTypeName(const std::type_info& type);
// The part after the last ".", e.g. "SaveSystem".
std::string ShortTypeName(const std::type_info& type);

template <typename T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}
template <typename T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace OrcaWorks::Platform
