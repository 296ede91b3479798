/*
 * Keeps the named pictures in one map shared by the library's static methods.
 */
#include "platform/ui/VectorPicture.h"

#include <map>

namespace OrcaWorks::Platform {

namespace {
std::map<std::string, VectorPicture, std::less<>>& Pictures() {
    static std::map<std::string, VectorPicture, std::less<>> pictures;
    return pictures;
}
}  // namespace

void VectorPictureLibrary::Register(VectorPicture picture) {
    // The key is a separate copy because the picture, name included, is moved below.
    std::string name = picture.name;
    Pictures().insert_or_assign(std::move(name), std::move(picture));
}

const VectorPicture* VectorPictureLibrary::Find(const std::string& name) {
    auto found = Pictures().find(name);
    // Map entries stay put, so the pointer outlives other registrations, until Clear.
    return found == Pictures().end() ? nullptr : &found->second;
}

void VectorPictureLibrary::Clear() { Pictures().clear(); }

}  // namespace OrcaWorks::Platform
