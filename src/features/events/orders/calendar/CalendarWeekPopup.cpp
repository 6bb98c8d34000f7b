/*
 * Runs the course that the calendar popups share: opening fixes the day and rolls its prize, then
 * the derived class lays out the day and its texts, and the first accepted press collects and
 * closes. The day is kept from opening to closing, so passing midnight with the popup open changes
 * nothing.
 */
#include "features/events/orders/calendar/CalendarWeekPopup.h"

#include "app/strings/StringManager.h"
#include "economy/rewards/RewardManager.h"
#include "features/events/orders/calendar/CalendarWeek.h"
#include "home/HomePanel.h"
#include "home/MainScreen.h"

#include <fmt/core.h>

namespace rummage {

void CalendarWeekPopup::OnShow(const Params&)
{
    const std::optional<int> day = dayToShow();
    if (!day)
        return Close(true);
    m_day = *day;
    m_clickHandled = false;
    m_prize.clear();
    if (m_day >= 1) {
        m_prize = RewardManager::instance().GetRewards(rewardsID(m_day));
        if (m_day < CalendarWeek::ACTIVE_DAYS && m_prize.size() > 1)
            m_prize.resize(1);
    }
    Arrange(m_day);
    UpdateString(m_day);
}

void CalendarWeekPopup::OnButtonClicked(const std::string& name)
{
    // The name is tested first, so a press of another button does not use up the single
    // collection.
    if (!IsCollectButton(name) || std::exchange(m_clickHandled, true))
        return;
    CollectReward(m_day);
    Close(true);
}

void CalendarWeekPopup::OnLanguageChanged(const std::string&)
{
    if (isActive())
        UpdateString(m_day);
}

std::string CalendarWeekPopup::Title(std::string_view prefix, int day)
{
    // With eight active days, day 1 reads 7 days left and day 6 reads 2; days 0, 7 and 8 have
    // titles of their own.
    if (day >= 1 && day <= CalendarWeek::ACTIVE_DAYS - 2)
        return StringManager::FormatString(fmt::format("{}Title", prefix), CalendarWeek::ACTIVE_DAYS - day);
    return StringManager::GetString(fmt::format("{}TitleDay{}", prefix, day));
}

bool CalendarWeekPopup::PlayPrize(std::string_view overlay, RewardOverlay::Options options) const
{
    HomePanel* panel = HomePanel::existing();
    if (!panel || m_prize.empty())
        return false;
    // Replaces an end callback that the caller may have set.
    options.endCallback = {panel, [](const std::string&) {
                               if (MainScreen::IsAlive())
                                   MainScreen::instance().TryToForceFeedbackSequence();
                           }};
    panel->PlayRewardOverlay(overlay, m_prize, std::move(options));
    return true;
}

} // namespace rummage
