/*
 * Makes the home buttons from the hooks and keeps them in one list, whose order the rest follows.
 * Create fills the list and sorts it; Sort orders it by SortKey and carries that order to the
 * scene through Stack. LimitSides walks the same order, so the buttons ranked last on a side are
 * the ones that lose their place. The lookups hand out plain pointers, while the list holds the
 * references. The idle animations draw on a pool of their own, refilled from the list when it runs
 * out.
 */
#include "home/buttons/HomeButtonList.h"

#include "analytics/AnalyticsManager.h"
#include "engine/core/Log.h"
#include "engine/templates/Templates.h"
#include "engine/values/Random.h"
#include "home/HomeHooks.h"
#include "home/buttons/HomePanelButtonBase.h"
#include "profile/Profile.h"
#include "profile/core/ProfileHomeButtons.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

/// By PLACEMENT: the column at the screen's edge, or the row of the play button.
constexpr std::string_view STACKS[] = {"ButtonsStackLeft", "ButtonsStackRight", "ButtonsStackBottom"};

// The penalty is larger than the number of ranked names, so a locked button of priority 1 gets
// 1001 and follows every unlocked ranked one. The sum is 64-bit because NO_BUTTON_PRIORITY, the
// largest int, would overflow with the penalty added.
int64_t SortKey(const HomePanelButtonBase& button)
{
    constexpr int64_t LOCKED_PENALTY = 1000;
    return button.priority() + (button.isLocked() ? LOCKED_PENALTY : 0);
}

} // namespace

void HomeButtonList::Create(Object& panel)
{
    for (const auto& [index, slot, description] : HomeHooks::buttons) {
        if (!IsButtonPriority(description.priority))
            Log::Error("[HomeButtonList] The button \"{}\" has no priority \"{}\"", slot, description.priority);
        const auto button = Templates::Instantiate<HomePanelButtonBase>(description.templateName, panel);
        if (!button)
            continue;
        button->setActive(false);
        // The description has to be in before placement() picks the stack and before Init, which
        // mirrors the token's path by placement.
        button->Describe(description);
        button->object().SetParent(*panel.Find(STACKS[static_cast<size_t>(button->placement())]));
        button->Init();
        m_buttonsList.push_back({slot, button});
    }
    Sort();
}

std::vector<HomePanelButtonBase*> HomeButtonList::all() const
{
    std::vector<HomePanelButtonBase*> buttons;
    for (const Entry& entry : m_buttonsList)
        buttons.push_back(&*entry.button);
    return buttons;
}

std::vector<HomePanelButtonBase*> HomeButtonList::In(const SlotOrder& order) const
{
    std::vector<HomePanelButtonBase*> buttons;
    // A slot that the order names twice gives its button twice.
    for (const std::string_view slot : order) {
        if (HomePanelButtonBase* button = InSlot(slot))
            buttons.push_back(button);
    }
    return buttons;
}

std::vector<HomePanelButtonBase*> HomeButtonList::Among(const SlotSet& slots) const
{
    std::vector<HomePanelButtonBase*> buttons;
    for (const Entry& entry : m_buttonsList) {
        if (slots.contains(entry.slot))
            buttons.push_back(&*entry.button);
    }
    return buttons;
}

HomePanelButtonBase* HomeButtonList::InSlot(std::string_view slot) const
{
    // Looked up among the hooks first, where a misspelt name is an error.
    if (!HomeHooks::buttons.Find(slot))
        return nullptr;
    const auto found = std::ranges::find(m_buttonsList, slot, &Entry::slot);
    return found == m_buttonsList.end() ? nullptr : found->button.get();
}

HomePanelButtonBase* HomeButtonList::Named(std::string_view name) const
{
    const auto found = std::ranges::find(m_buttonsList, name, [](const Entry& entry) { return entry.button->name(); });
    return found == m_buttonsList.end() ? nullptr : found->button.get();
}

void HomeButtonList::Sort()
{
    // Stable, so buttons with equal keys, such as two unlocked ones without a ranked priority,
    // keep the order they had.
    std::ranges::stable_sort(m_buttonsList, {}, [](const Entry& entry) { return SortKey(*entry.button); });
    Stack();
}

// Each button in turn goes to index 0 among its siblings, so a list of A, B, C in one stack ends
// as children C, B, A.
void HomeButtonList::Stack()
{
    // The stacks lay their children out in reverse, so that the first button is drawn last: a ring round a button's
    // plate then passes under the tag of the button above it, never over it.
    for (const Entry& entry : m_buttonsList)
        entry.button->object().setSiblingIndex(0);
}

void HomeButtonList::LimitSides(int limit)
{
    int counts[std::size(STACKS)] = {};
    for (HomePanelButtonBase* button : all()) {
        // With a limit of 5, the sixth visible button of a side makes 6 > 5 and is hidden. Passing
        // false for the others brings back those that a smaller limit had hidden.
        if (button->isVisible() && button->placement() != PLACEMENT::BOTTOM)
            button->ForceHide(++counts[static_cast<size_t>(button->placement())] > limit);
    }
}

void HomeButtonList::UpdateNotificationIcons()
{
    ProfileHomeButtons& clicks = Profile::instance().homeButtons();
    bool hasChanged = clicks.lastClickedDate.date() != DateTime::Now().date();
    if (hasChanged) {
        clicks.lastClickedDate = DateTime::Now();
        clicks.ResetClickArray();
    }
    // The |= calls every button even once something has changed, where a short-circuiting || would
    // leave later dots stale. One save then covers them all.
    for (HomePanelButtonBase* button : all())
        hasChanged |= button->UpdateVisualNotificationIcon();
    if (hasChanged)
        Profile::Save();
}

void HomeButtonList::AnimateNextIdleButton()
{
    if (m_buttonsToAnimate.empty()) {
        for (HomePanelButtonBase* button : all()) {
            if (button->isVisibleForAnimation() && !button->isLocked())
                m_buttonsToAnimate.push_back(button);
        }
    }
    auto candidates = m_buttonsToAnimate;
    // Only the copy loses the last button, so after a refill it keeps its turn but can't play
    // twice running. A lone button therefore plays on every other call: the second finds no
    // candidate and clears m_lastAnimatedButton, and the third plays it again.
    std::erase(candidates, m_lastAnimatedButton);
    m_lastAnimatedButton = nullptr;
    if (candidates.empty())
        return;
    m_lastAnimatedButton = candidates[Random::shared().Next(static_cast<int>(candidates.size()))];
    std::erase(m_buttonsToAnimate, m_lastAnimatedButton);
    m_lastAnimatedButton->StartIdleAnimation();
}

void HomeButtonList::ResetIdleAnimations()
{
    m_buttonsToAnimate.clear();
    m_lastAnimatedButton = nullptr;
}

void HomeButtonList::ReportStats() const
{
    Json shown = Json::Object();
    Json total = Json::Object();
    for (const HomePanelButtonBase* button : all()) {
        if (!button->isVisible())
            continue;
        // Each list numbers its own entries from icon1: if the third visible button is
        // force-hidden, the fourth is icon4 here and icon3 in `shown`.
        total.Set(fmt::format("icon{}", total.size() + 1), button->name());
        if (!button->GetIsForceHide())
            shown.Set(fmt::format("icon{}", shown.size() + 1), button->name());
    }
    AnalyticsManager::ReportEvent("mainScreenStats",
        Json::Object({{"screenIcons", shown.Dump()}, {"totalScreenIcons", total.Dump()},
            {"screenIconsNum", shown.size()}, {"totalScreenIconsNum", total.size()}}));
}

} // namespace rummage
