// What a sale of dated editions asks of the local notifications: the start of the next edition, and the end of the
// running one half a day ahead.
#pragma once

#include "base/Clock.h"
#include "features/sales/offers/catalogue/DatedSaleManager.h"
#include "home/notifications/NotificationHooks.h"

#include <vector>

namespace rummage {

/// The next edition is announced whoever it is for, as its country and its warm-up are only known once it starts.
template <class TEntry>
std::vector<PlannedNotification> PlanEditions(
    const DatedSaleManager<TEntry>& sale, LocalNotificationId started, LocalNotificationId aboutToEnd)
{
    if (!sale.initialized() || !sale.isUnlocked() || !Clock::isReady())
        return {};
    const DateTime now = Clock::utcNow();
    std::vector<PlannedNotification> plan = AtEarliestStart(started, sale.editions(), &CatalogueSale::startTime, now);
    if (sale.status() == DatedSaleStatus::ACTIVE && sale.currentSale())
        plan.push_back({aboutToEnd, sale.currentSale()->endTime - now - TimeSpan::FromHours(12)});
    return plan;
}

} // namespace rummage
