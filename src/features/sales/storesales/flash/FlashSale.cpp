/*
 * Reads one sale from its JSON definition and works out whether the player may still have it and
 * for how long. The definition holds only the schedule's side; purchases, passed sales and the
 * start of the current one come from the profile at each call.
 */
#include "features/sales/storesales/flash/FlashSale.h"

#include "app/TimeUtils.h"
#include "app/strings/StringManager.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "engine/values/Format.h"
#include "profile/Profile.h"
#include "profile/sales/ProfileFlashSale.h"

#include <algorithm>

namespace rummage {

FlashSale::FlashSale(const Json& json)
    : id(json["id"].asString()), startTime(JSONUtils::DecodeDate(json["startTime"])),
      endTime(JSONUtils::DecodeDate(json["endTime"])), timeLimit(JSONUtils::DecodeTimeSpan(json["timeLimit"])),
      productId(json["productId"].asString()), morePercent(json["morePercent"].asInt()),
      purchaseLimit(json["purchaseLimit"].asInt()), autoOpenPopupEveryLevel(json["autoOpenPopupEveryLevel"].asInt()),
      buttonPath(json["buttonPath"].asString()), overlayPath(json["overlayPath"].asString()),
      storeContentPath(json["storeContentPath"].asString()), storePopupPath(json["storePopupPath"].asString()),
      collectorFullPath(json["collectorFullPath"].asString()), timeUpPath(json["timeUpPath"].asString()),
      generalStorePopup(json["generalStorePopup"].asString()),
      generalStorePopupObjectiveStringId(json["generalStorePopupObjectiveStringId"].asString()),
      storePopupTitleStringId(json["storePopupTitleStringId"].asString()),
      collectorFullTitleStringId(json["collectorFullTitleStringId"].asString()),
      timeUpTitleStringId(json["timeUpTitleStringId"].asString())
{
    for (const Json& element : json["rewards"].items()) {
        // Rewards that parse to the type NONE are left out, so they reach neither the payouts nor
        // the analytics.
        if (Reward reward(element); reward.type != Reward::Type::NONE)
            parsedRewards.push_back(std::move(reward));
    }
}

bool FlashSale::CanStart() const
{
    const ProfileFlashSale& saved = Profile::instance().flashSale();
    // With a limit of 1, the first purchase makes 1 < 1 false and ends the sale. A limit of 0
    // never lets it start.
    return saved.SaleBought(id) < purchaseLimit && !saved.IsSalePassed(id);
}

TimeSpan FlashSale::timeLeft() const
{
    const DateTime now = Clock::utcNow();
    const DateTime started = Profile::instance().flashSale().currentSaleStarted;
    // A clock that reads earlier than the recorded start gives no time, rather than more than the
    // time limit.
    if (!CanStart() || now < started)
        return TimeSpan::ZERO;
    // Started at 10:00 with a limit of two hours in a window that ends at 11:30, the sale has
    // min(12:00, 11:30) - 11:00 = 30 minutes left at 11:00.
    return TimeUtils::ClampTimeSpan(std::min(started + timeLimit, endTime) - now);
}

std::string FlashSale::DiscountText(std::string_view stringId) const
{
    // The id may come from the remote schedule.
    const auto text = StringManager::FindString(stringId);
    return text && morePercent > 0 ? Format(*text, morePercent) : "";
}

} // namespace rummage
