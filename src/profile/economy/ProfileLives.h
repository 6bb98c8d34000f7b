// The player's lives and the bank of stored ones. The rules are the lives manager's.
#pragma once

#include "engine/core/Event.h"
#include "engine/values/DateTime.h"
#include "profile/Balance.h"
#include "profile/ProfileEntry.h"
#include "profile/records/LifeVoucher.h"

#include <vector>

namespace rummage {

class ProfileLives final : public ProfileEntry {
public:
    /// The old and the new count, on every assignment: loads and resets too.
    Event<int, int> OnCountChanged;

    Balance count{OnCountChanged};
    DateTime nextRechargeTime;
    DateTime unlimitedEndTime;
    std::vector<LifeVoucher> vouchers; ///< Oldest first.

    void Reset() override;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
