// Marks the hand tutorials among the windows.
#pragma once

namespace OrcaWorks::Systems {

class IHandTutorial {
public:
    virtual ~IHandTutorial() = default;
};

}  // namespace OrcaWorks::Systems
