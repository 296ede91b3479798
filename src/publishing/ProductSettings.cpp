#include "publishing/ProductSettings.h"

#include "platform/engine/EngineState.h"

namespace OrcaWorks::Systems {

namespace {
ProductSettings& ShippedSettings() { return Platform::EngineState<ProductSettings>::Current(); }
}  // namespace

void ProductSettings::SetShipped(const ProductSettings& settings) { ShippedSettings() = settings; }

const ProductSettings& ProductSettings::Shipped() { return ShippedSettings(); }

}  // namespace OrcaWorks::Systems
