/*
 * Turns each incoming link into a verdict and keeps it until a popup is asked for. Init loads the
 * table and then judges the link already present; later ones arrive through the event. ProcessLink
 * resets the state of the link before, and the two Handle methods use up the verdict through one
 * shared flag.
 */
#include "features/services/deeplinks/DeepLinkRewardsManager.h"

#include "backend/DeepLinkManager.h"
#include "base/JSONUtils.h"
#include "engine/core/Log.h"
#include "profile/Profile.h"
#include "profile/account/ProfileDeepLinkRewards.h"

#include <algorithm>

namespace rummage {

void DeepLinkRewardsManager::Init()
{
    try {
        const Json links = JSONUtils::LoadResource(CONFIG_PATH);
        m_rewardsForLinks = links["linksRewards"];
        m_configExpiredLink = links["expiredLink"].asString();
    } catch (const JsonError& failure) {
        Log::Warning("[DeepLinkRewardsManager] {}", failure.what());
    }
    ProcessLink(DeepLinkManager::instance().url());
    DeepLinkManager::OnLinkReceived.Subscribe(this, &DeepLinkRewardsManager::ProcessLink);
    m_initialized = true;
}

void DeepLinkRewardsManager::ProcessLink(const std::string& link)
{
    if (link.empty() || link == m_url)
        return;
    m_url = link;
    m_popupShown = false;
    m_rewardID.clear();
    // Judged before the link joins the rewarded list; the other way round, a first use would come
    // out as ALREADY_REWARDED.
    m_type = Judge(link);
    if (m_type != ELinkType::REWARD)
        return;
    m_rewardID = m_rewardsForLinks[link].asString();
    Profile::instance().deeplinkrewards().linksRewarded.push_back(link);
    Profile::Save();
}

DeepLinkRewardsManager::ELinkType DeepLinkRewardsManager::Judge(const std::string& link) const
{
    const auto& rewarded = Profile::instance().deeplinkrewards().linksRewarded;
    // Expiry is tested first, so an expired link that the player was once paid for reports
    // EXPIRED.
    if (link == m_configExpiredLink)
        return ELinkType::EXPIRED;
    if (std::ranges::find(rewarded, link) != rewarded.end())
        return ELinkType::ALREADY_REWARDED;
    return m_rewardsForLinks.Has(link) ? ELinkType::REWARD : ELinkType::NONE;
}

bool DeepLinkRewardsManager::IsGoingToShowErrorPopup() const
{
    return !m_popupShown && (m_type == ELinkType::ALREADY_REWARDED || m_type == ELinkType::EXPIRED);
}

bool DeepLinkRewardsManager::HandlePopup()
{
    if (!IsGoingToShowPopup())
        return false;
    // Forgetting the link lets the same one be judged again when it is opened later, now as
    // ALREADY_REWARDED. The error popup keeps it, so a repeat is ignored there.
    m_url.clear();
    m_popupShown = true;
    return true;
}

bool DeepLinkRewardsManager::HandleErrorPopup()
{
    if (!IsGoingToShowErrorPopup())
        return false;
    m_popupShown = true;
    return true;
}

} // namespace rummage
