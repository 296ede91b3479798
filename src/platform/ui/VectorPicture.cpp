#include "platform/ui/VectorPicture.h"

#include <map>

#include "platform/engine/Engine.h"

namespace OrcaWorks::Platform {

namespace {
struct RegisteredPictures {
    std::map<std::string, VectorPicture, std::less<>> byName;
};

std::map<std::string, VectorPicture, std::less<>>& Pictures() {
    return Engine::Current().State<RegisteredPictures>().byName;
}
}  // namespace

void VectorPictureLibrary::Register(VectorPicture picture) {
    std::string name = picture.name;
    Pictures().insert_or_assign(std::move(name), std::move(picture));
}

const VectorPicture* VectorPictureLibrary::Find(const std::string& name) {
    auto found = Pictures().find(name);
    return found == Pictures().end() ? nullptr : &found->second;
}

}  // namespace OrcaWorks::Platform
