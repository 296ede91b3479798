// What the system base needs of the store that keeps saved fields. The save system implements it; the
// framework only knows this interface, so that the store can depend on the framework and not the reverse.
#pragma once

#include <string>

namespace OrcaWorks::Systems {

class ISavable;

class ISaveStore {
public:
    virtual ~ISaveStore() = default;
    // Puts the fields of `source` that the store does not hold yet, as they are now.
    virtual void SaveDefaults(ISavable* source, const std::string& typeName) = 0;
    virtual void Load(ISavable* target, const std::string& typeName) = 0;
    virtual void Save(ISavable* source, const std::string& typeName) = 0;
};

}  // namespace OrcaWorks::Systems
