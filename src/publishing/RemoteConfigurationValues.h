// The values the remote configuration supplies, with their defaults for what it leaves out.
#pragma once

namespace OrcaWorks::Systems {

struct RemoteConfigurationValues {
    int RateUsLevel = 2;
};

}  // namespace OrcaWorks::Systems
