/*
 * The rewards drawn on show are kept for the button, which passes the same list to Visit before
 * the popup closes.
 */
#include "features/services/socialprompts/SocialPagePopup.h"

#include "app/NamedManager.h"
#include "economy/rewards/RewardElement.h"
#include "features/services/socialprompts/SocialPageManager.h"

namespace rummage {

void SocialPagePopup::ReadProperties(Properties& properties)
{
    m_page = ReadManager<SocialPageManager>(properties);
}

void SocialPagePopup::OnShow(const Params&)
{
    m_rewards = m_page->DrawRewards();
    const bool pays = !m_rewards.empty();
    // The list is empty when no visit pays, and front() needs at least one entry, so the row is
    // hidden instead.
    Bind("RewardRow")->setActive(pays);
    if (pays)
        Bind<RewardElement>("RewardRow/Reward")->Init(m_rewards.front());
}

void SocialPagePopup::OnButtonClicked(const std::string& button)
{
    if (button != "OpenPageButton")
        return Close(true);
    m_page->Visit(m_rewards);
    Close(false);
}

} // namespace rummage
