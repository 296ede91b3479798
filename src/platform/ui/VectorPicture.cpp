/*
 * Forwards the picture registry to NamedLibrary, with each picture's own name as its key.
 */
#include "platform/ui/VectorPicture.h"

#include <utility>

#include "platform/engine/NamedLibrary.h"

namespace OrcaWorks::Platform {

void VectorPictureLibrary::Register(VectorPicture picture) {
    // Copied first, because the next call moves the picture away.
    std::string name = picture.name;
    NamedLibrary<VectorPicture>::Register(std::move(name), std::move(picture));
}

const VectorPicture* VectorPictureLibrary::Find(const std::string& name) {
    return NamedLibrary<VectorPicture>::Find(name);
}

}  // namespace OrcaWorks::Platform
