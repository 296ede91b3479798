// How a system finds the store of its saved fields. The store installs a finder at start-up, for the running
// engine; until one is installed (and after an engine reset), systems keep the values their defaults give them and
// nothing is saved.
#pragma once

#include <functional>

namespace OrcaWorks::Systems {

class ISavable;
class ISaveStore;

class SaveStoreLocator {
public:
    // Given the savable asking, the store for it (created on demand if need be), or null.
    using Finder = std::function<ISaveStore*(ISavable& asking)>;

    static void Install(Finder finder);
    static bool IsInstalled();
    // The store for `asking`; null when none is installed or none could be had.
    static ISaveStore* For(ISavable& asking);

private:
    static Finder& finder();
};

}  // namespace OrcaWorks::Systems
