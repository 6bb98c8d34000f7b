/*
 * Opens, closes and scrolls a drawer whose cards a subclass builds and dresses. InitDrawer has to
 * come first, as it stores the parts that the other methods use. The state changes as soon as a
 * button is handled, before the clip has played, so isOpen() tells where the drawer is heading.
 * Opening redraws the cards before it scrolls to one.
 */
#include "features/events/pictures/TierDrawer.h"

#include "app/widgets/ScrollViewHelper.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"

#include <algorithm>

namespace rummage {

void TierDrawer::InitDrawer(Parts parts)
{
    m_parts = std::move(parts);
    m_parts.animator->object().setActive(false);
    for (const Ref<Object>& button : {m_parts.openButton, m_parts.otherButton})
        button->Get<Button>()->OnClick.Subscribe(this, [this] { OnOpenButtonClicked(); });
    m_parts.scrollView->OnScrolled.Subscribe(this, [this] { StopTooltips(); });
    m_state = State::CLOSED;
    BuildCards();
    UpdateButtons();
}

void TierDrawer::BuildCards()
{
    m_cards.clear();
    const int tiers = tierCount();
    // Every card is built before the first is dressed, so UpdateCard can count on the parts of all
    // of them.
    for (int tier = 1; tier <= tiers; ++tier)
        m_cards.emplace_back(&BuildCard(tier));
    for (int tier = 1; tier <= tiers; ++tier)
        UpdateCard(tier, true);
    m_didInitProgressRewards = true;
}

void TierDrawer::UpdateRewardStatus()
{
    if (!m_didInitProgressRewards) {
        BuildCards();
        return;
    }
    for (int tier = 1; tier <= static_cast<int>(m_cards.size()); ++tier)
        UpdateCard(tier, false);
}

void TierDrawer::OnOpenButtonClicked()
{
    if (m_state == State::OPEN) {
        CloseRewardDrawer();
        return;
    }
    m_state = State::OPEN;
    m_parts.animator->object().setActive(true);
    m_parts.animator->Play(IN_ANIM);
    UpdateRewardStatus();
    UpdateButtons();
    // With 10 cards, a tier of 0 scrolls to 1 and 11 scrolls to 10. The test for cards also keeps
    // std::clamp from getting an upper bound below its lower one.
    if (const int tiers = static_cast<int>(m_cards.size()); tiers > 0)
        ScrollToTier(std::clamp(scrollTier(), 1, tiers));
}

void TierDrawer::CloseRewardDrawer()
{
    if (m_state == State::CLOSED)
        return;
    m_state = State::CLOSED;
    StopTooltips();
    m_parts.animator->Play(OUT_ANIM, this, [this] {
        m_parts.animator->object().setActive(false);
        UpdateButtons();
    });
    // The buttons are updated now for the new state, and again once the clip has ended and its
    // object is off.
    UpdateButtons();
}

void TierDrawer::ScrollToTier(int tierNum)
{
    if (tierNum <= 0 || !m_didInitProgressRewards || tierNum > static_cast<int>(m_cards.size()))
        return;
    if (const RectTransform* card = m_cards[static_cast<size_t>(tierNum - 1)]->Get<RectTransform>())
        ScrollViewHelper::ScrollToChildVertical(*m_parts.scrollView, *card, ScrollViewHelper::MIDDLE);
}

} // namespace rummage
