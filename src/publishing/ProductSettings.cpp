#include "publishing/ProductSettings.h"

namespace OrcaWorks::Systems {

namespace {
ProductSettings& ShippedSettings() {
    static ProductSettings settings;
    return settings;
}
}  // namespace

void ProductSettings::SetShipped(const ProductSettings& settings) { ShippedSettings() = settings; }

const ProductSettings& ProductSettings::Shipped() { return ShippedSettings(); }

}  // namespace OrcaWorks::Systems
