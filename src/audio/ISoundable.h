// A scene object with its own sound effects, played through its own source.
#pragma once

#include <memory>
#include <vector>

#include "audio/IListenable.h"
#include "audio/Sound.h"

namespace OrcaWorks::Systems {

class ISoundable : public IListenable {
public:
    virtual const std::vector<std::shared_ptr<Sound>>& Sounds() const = 0;
};

}  // namespace OrcaWorks::Systems
