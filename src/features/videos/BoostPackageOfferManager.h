// Decides when the home screen offers a package of undo boosters for a rewarded video: every few levels,
// and never soon after the player has been shown a video anywhere else.
#pragma once

#include "base/managers/ManagerBase.h"

namespace rummage {

class BoostPackageOfferManager : public ManagerBase, public Singleton<BoostPackageOfferManager> {
public:
    void Init() override;

    bool IsGoingToShowPopup() const;
    /// If the offer is due, records that it has been made and answers true.
    bool HandleOffer();
};

} // namespace rummage
