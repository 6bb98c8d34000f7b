/*
 * Runs the visits to social pages and the prompt that asks for a like. The shared part reads the
 * config under m_prefix, draws the rewards and carries out Visit, while the Facebook and Instagram
 * managers supply isRewardDue and RecordVisit from their own profile flags. The Facebook manager
 * also times its prompt by victories, levels and days.
 */
#include "features/services/socialprompts/SocialPageManager.h"

#include "base/Clock.h"
#include "config/Config.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/Application.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/core/ProfileProgress.h"
#include "profile/social/ProfilePrompts.h"

#include <fmt/core.h>

namespace rummage {
namespace {

ProfileFacebookLikeUs& LikeUs()
{
    return Profile::instance().facebookLikeUs();
}

} // namespace

bool SocialPageManager::isEnabled() const
{
    return Config::instance().GetValue(fmt::format("{}.enabled", m_prefix), false);
}

std::string SocialPageManager::pageLink() const
{
    return Config::instance().GetValue(fmt::format("{}.pageLink", m_prefix), std::string());
}

std::vector<Reward> SocialPageManager::DrawRewards() const
{
    if (!isRewardDue())
        return {};
    return RewardManager::instance().GetRewards(m_prefix);
}

std::optional<std::vector<Reward>> SocialPageManager::SettingsRow() const
{
    // No value means no row at all, while an empty list means a row without a reward.
    if (!IsGoingToShowButton())
        return std::nullopt;
    return DrawRewards();
}

void SocialPageManager::Visit(const std::vector<Reward>& rewards)
{
    // Read before RecordVisit, which sets the flag that isRewardDue tests; read afterwards, it
    // would be false and nothing would be paid.
    const bool pays = isRewardDue() && !rewards.empty();
    // The visit and its reward are written as one, so that a kill cannot pay a second visit.
    SaveAsOne([&] {
        RecordVisit();
        if (pays)
            RewardManager::instance().Claim(rewards, std::string(m_prefix));
        else
            Profile::Save();
    });
    if (pays)
        FeedbackManager::instance().AddToFeedbackList(rewards);
    if (const std::string link = pageLink(); !link.empty())
        Application::OpenUrl(link);
}

void FacebookLikeUsManager::Init()
{
    Level::OnVictory.Subscribe(this, [this] {
        m_skipThisTime = false;
        m_hasWonLevel = true;
    });
    m_initialized = true;
}

bool FacebookLikeUsManager::isRewardDue() const
{
    return !LikeUs().likeClicked;
}

void FacebookLikeUsManager::RecordVisit()
{
    LikeUs().likeClicked = true;
}

bool FacebookLikeUsManager::IsGoingToShowPopup() const
{
    if (!Clock::isReady() || m_skipThisTime || !m_hasWonLevel || !isEnabled())
        return false;
    const Config& config = Config::instance();
    const ProfileFacebookLikeUs& likeUs = LikeUs();
    const int savedLevel = Profile::instance().progress().savedLevel;
    // Both levels count from 0: after a prompt at savedLevel 10 with an interval of 5, the next is
    // possible from 15. The wider type keeps the sum from overflowing.
    const int64_t nextPromptLevel
        = int64_t{likeUs.lastLevelPrompt} + config.GetValue("facebookLikeUs.levelInterval", 1);
    if (savedLevel + 1 < config.GetValue("facebookLikeUs.minimumLevel", 1) || savedLevel < nextPromptLevel)
        return false;
    if (!likeUs.likeClicked)
        return true;
    // Until its first check, a like's cooldown has not begun.
    const double cooldown = config.GetValue("facebookLikeUs.cooldownAfterLikeClicked", 30.f);
    return likeUs.lastDatePopupShown != DateTime()
        && (Clock::utcNow() - likeUs.lastDatePopupShown).totalDays() >= cooldown;
}

void FacebookLikeUsManager::StartCooldownIfLiked()
{
    ProfileFacebookLikeUs& likeUs = LikeUs();
    // A visit sets likeClicked but no date, so the first check after it starts the cooldown. If a
    // prompt already left a date, the days count from that.
    if (!likeUs.likeClicked || likeUs.lastDatePopupShown != DateTime() || !Clock::isReady())
        return;
    likeUs.lastDatePopupShown = Clock::utcNow();
    Profile::Save();
}

bool FacebookLikeUsManager::HandleLikeUsPrompt()
{
    // Goes before the check. A like dated just now is 0 days old, short of the default 30, so no
    // prompt follows at once.
    StartCooldownIfLiked();
    if (!IsGoingToShowPopup())
        return false;
    ProfileFacebookLikeUs& likeUs = LikeUs();
    likeUs.lastLevelPrompt = Profile::instance().progress().savedLevel;
    likeUs.lastDatePopupShown = Clock::utcNow();
    // Asks for another victory before the next prompt, even with an interval of 0.
    m_hasWonLevel = false;
    Profile::Save();
    return true;
}

bool InstagramFollowUsManager::IsGoingToShowButton() const
{
    // One flag both hides the button and ends the reward, so the first visit closes both.
    return isEnabled() && !Profile::instance().instagramFollowUs().linkOpen;
}

bool InstagramFollowUsManager::isRewardDue() const
{
    return !Profile::instance().instagramFollowUs().linkOpen;
}

void InstagramFollowUsManager::RecordVisit()
{
    Profile::instance().instagramFollowUs().linkOpen = true;
}

} // namespace rummage
