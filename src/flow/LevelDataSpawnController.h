// The spawn managers the normal level controllers use: components that make what a LevelData describes.
#pragma once

#include "flow/ISpawnManager.h"
#include "flow/LevelData.h"
#include "platform/objects/Component.h"

namespace OrcaWorks::Systems {

class LevelDataSpawnController : public Platform::Component, public ISpawnManager<LevelData> {};

}  // namespace OrcaWorks::Systems
