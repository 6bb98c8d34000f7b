// What a sale of dated editions asks of the local notifications: the start of the next edition, and the last call of
// the running one.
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
    std::optional<DateTime> end;
    if (sale.status() == DatedSaleStatus::ACTIVE && sale.currentSale())
        end = sale.currentSale()->endTime;
    return PlanWindows({started, aboutToEnd}, now, EarliestStart(sale.editions(), &CatalogueSale::startTime, now), end);
}

} // namespace rummage
