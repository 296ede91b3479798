/*
 * Turns a compiler's type name into a readable dotted one; the short form is cut from the full
 * form.
 */
#include "platform/objects/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace OrcaWorks::Platform {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so free has to release it.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // A name that can't be demangled is used raw.
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Both colons are consumed for one dot: "A::B" becomes "A.B".
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = FullTypeName(type);
    const std::size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace OrcaWorks::Platform
