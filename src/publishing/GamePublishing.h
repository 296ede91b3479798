// Puts the publishing side in place at start-up: the product's pages, the review service on them, the remote
// values, the publishing bridge (which starts the ad service and raises the opening bar) and the review
// request after a won level.
#pragma once

#include <string>

namespace OrcaWorks::Systems {

class GamePublishing {
public:
    // `contentDirectory` holds "product.json" and "remote_config.json"; problems with them are warnings.
    static void Start(const std::string& contentDirectory);
};

}  // namespace OrcaWorks::Systems
