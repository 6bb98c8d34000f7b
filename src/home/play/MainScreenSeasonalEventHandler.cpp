/*
 * Picks the template that the level counter should have and rebuilds the counter only when that
 * choice changes. Refresh may therefore be called often; Animate and animating pass through to the
 * current counter and do nothing, or return false, without one.
 */
#include "home/play/MainScreenSeasonalEventHandler.h"

#include "base/Clock.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/itempacks/HomeItemPacks.h"
#include "home/play/HomePanelLevelCounter.h"
#include "level/data/LevelCounterManager.h"

#include <fmt/core.h>

namespace rummage {

std::string MainScreenSeasonalEventHandler::MonthTemplate(DateTime utcNow)
{
    constexpr std::string_view MONTHS[] = {"January", "February", "March", "April", "May", "June", "July", "August",
        "September", "October", "November", "December"};
    // The shift makes 10:59 UTC on 1 March fall on the last day of February, while 11:00 becomes
    // midnight on 1 March and gives "LevelCounter/03March".
    const int month = utcNow.AddHours(-11).month();
    return fmt::format("LevelCounter/{:02}{}", month, MONTHS[month - 1]);
}

std::string MainScreenSeasonalEventHandler::DayOrMonthTemplate()
{
    const std::optional<std::string> day = HomeHooks::levelCounterLooks.First();
    return day && Templates::Exists(*day) ? *day : MonthTemplate(Clock::utcNow());
}

void MainScreenSeasonalEventHandler::Refresh()
{
    const auto* dated = LevelCounterManager::instance().current();
    const bool isSeasonal = dated && Templates::Exists(dated->levelCounter);
    std::string wanted = isSeasonal ? dated->levelCounter : DayOrMonthTemplate();
    // Rebuilding for the same template would destroy a counter in the middle of its animation.
    if (wanted != m_template) {
        m_template = std::move(wanted);
        object().DestroyChildren();
        m_levelCounter = Templates::Instantiate<HomePanelLevelCounter>(m_template, object());
        // Each rebuild makes a new button, so the subscription is made again here; a look without
        // that button is left as it is.
        if (const auto button
            = m_levelCounter ? m_levelCounter->Find<Button>(HomeItemPacks::ITEMS_PACK_BUTTON) : nullptr)
            button->OnClick.Subscribe(this, [this] {
                object().GetInParents<HomePanel>()->OnButtonClicked(HomeItemPacks::ITEMS_PACK_BUTTON.data());
            });
    }
    if (m_levelCounter)
        m_levelCounter->UpdateContainers(isSeasonal);
}

void MainScreenSeasonalEventHandler::Animate(bool isIdle)
{
    if (m_levelCounter)
        m_levelCounter->Animate(isIdle);
}

bool MainScreenSeasonalEventHandler::animating() const
{
    return m_levelCounter && m_levelCounter->animating();
}

} // namespace rummage
