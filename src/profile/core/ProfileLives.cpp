/*
 * Ties the lives and vouchers to their saved keys and gives a reset profile its configured
 * starting stock.
 */
#include "profile/core/ProfileLives.h"

#include "config/Config.h"
#include "profile/Fields.h"

#include <algorithm>

namespace rummage {

void ProfileLives::List(Fields& fields)
{
    fields.Add("count", count, Config::instance().GetValue<int>("profile.initialLives"));
    fields.Add("nextRechargeTime", nextRechargeTime);
    fields.Add("unlimitedEndTime", unlimitedEndTime);
    fields.Add("vouchers", vouchers);
}

void ProfileLives::Reset()
{
    ProfileEntry::Reset();
    // A negative setting counts as 0; as an unsigned size it would be enormous.
    vouchers.assign(std::max(Config::instance().GetValue<int>("profile.initialLifeVouchers"), 0),
        {LifeVoucher::SourceType::REWARD, 1});
}

} // namespace rummage
