// How the system base reaches the save system without depending on its definition (the save system is
// itself a system).
#pragma once

#include <string>

namespace OrcaWorks::Systems {

class ISavable;

struct SaveSystemAccess {
    static void SaveDefaults(ISavable& source, const std::string& typeName);
    static void Load(ISavable& target, const std::string& typeName);
    static void Save(ISavable& source, const std::string& typeName);
};

}  // namespace OrcaWorks::Systems
