// Puts the publishing side in place at start-up: the product's pages, the review service on them, the remote
// values, the publishing bridge (which starts the ad service and raises the opening bar) and the review
// request after a won level.
#pragma once

#include "publishing/ProductSettings.h"
#include "publishing/RemoteConfigurationValues.h"

namespace OrcaWorks::Systems {

class GamePublishing {
public:
    // `product` and `remote` as the content read them.
    static void Start(const ProductSettings& product, const RemoteConfigurationValues& remote);
};

}  // namespace OrcaWorks::Systems
