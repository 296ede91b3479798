// The save dictionary: text keys to typed values.
#pragma once

#include "platform/storage/SaveValue.h"

namespace OrcaWorks::Systems {

using SaveData = Platform::SaveDictionary;

}  // namespace OrcaWorks::Systems
