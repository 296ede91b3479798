/*
 * Reads a state's class from runtime type information and turns it into names.
 */
#include "flow/GameStateType.h"

#include "flow/BaseGameState.h"
#include "platform/objects/TypeName.h"

namespace OrcaWorks::Systems {

// Defined here because typeid needs the complete BaseGameState to find the object's actual class.
GameStateType GameStateType::Of(const BaseGameState& state) { return GameStateType(typeid(state)); }

std::string GameStateType::Name() const { return Platform::ShortTypeName(*type); }

std::string GameStateType::FullName() const { return Platform::FullTypeName(*type); }

}  // namespace OrcaWorks::Systems
