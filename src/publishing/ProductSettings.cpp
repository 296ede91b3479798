/*
 * Keeps the shipped settings in the current engine's state instead of a global, so the setter and
 * getter share one object per engine.
 */
#include "publishing/ProductSettings.h"

#include "platform/engine/Engine.h"

namespace OrcaWorks::Systems {

namespace {
ProductSettings& ShippedSettings() { return Platform::Engine::Current().State<ProductSettings>(); }
}  // namespace

void ProductSettings::SetShipped(const ProductSettings& settings) { ShippedSettings() = settings; }

const ProductSettings& ProductSettings::Shipped() { return ShippedSettings(); }

}  // namespace OrcaWorks::Systems
