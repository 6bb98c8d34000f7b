// A sale of the store's products on the server's clock. It is online only once the catalogue has loaded too, for
// there is nothing to sell before, and any won level unlocks it while it is switched on: no button shows the unlock.
#pragma once

#include "backend/TimedFeatureManager.h"
#include "base/Clock.h"
#include "store/StoreManager.h"

namespace rummage {

template <class TStatus>
class StoreSaleManager : public TimedFeatureManager<TStatus> {
public:
    /// The server's time is known and the store's catalogue has loaded.
    bool isOnline() const override { return Clock::isReady() && StoreManager::hasProducts(); }

protected:
    using TimedFeatureManager<TStatus>::TimedFeatureManager;

    bool isReadyToUnlock() const override { return this->isEnabled(); }
};

} // namespace rummage
