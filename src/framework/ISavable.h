// What the save system needs of an object whose marked fields it keeps.
#pragma once

#include "framework/SavedFieldList.h"

namespace OrcaWorks::Systems {

class ISavable {
public:
    virtual ~ISavable() = default;
    virtual void PostLoad() = 0;
    virtual void Load() = 0;
    virtual void PreSave() = 0;
    virtual void Save() = 0;
    // Lists the fields kept in the save file, each under its key ("SavedAs"); a subclass lists its base's too.
    virtual void DescribeSavedFields(SavedFieldList& /*fields*/) {}
};

}  // namespace OrcaWorks::Systems
