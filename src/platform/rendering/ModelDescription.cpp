/*
 * Keeps model descriptions in the NamedLibrary of their type, each under its own name.
 */
#include "platform/rendering/ModelDescription.h"

#include <utility>

#include "platform/engine/NamedLibrary.h"

namespace OrcaWorks::Platform {

void ModelLibrary::Register(ModelDescription model) {
    // Copied first, because the call below moves the model that holds it.
    std::string name = model.name;
    NamedLibrary<ModelDescription>::Register(std::move(name), std::move(model));
}

const ModelDescription* ModelLibrary::Find(const std::string& name) {
    return NamedLibrary<ModelDescription>::Find(name);
}

}  // namespace OrcaWorks::Platform
