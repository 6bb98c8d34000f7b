/*
 * Lists the lives and their timers, and gives a reset profile its starting vouchers.
 */
#include "profile/economy/ProfileLives.h"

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
    // The base reset runs first, so that it cannot undo the vouchers assigned below.
    ProfileEntry::Reset();
    constexpr int MAX_INITIAL_VOUCHERS = 100;
    // A negative count would become a huge size in assign; -3 gives no vouchers and 250 gives 100.
    vouchers.assign(
        std::clamp(Config::instance().GetValue<int>("profile.initialLifeVouchers"), 0, MAX_INITIAL_VOUCHERS),
        {LifeVoucher::SourceType::REWARD, 1});
}

} // namespace rummage
