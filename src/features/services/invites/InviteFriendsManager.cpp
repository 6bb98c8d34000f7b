/*
 * Keeps the two counts of invited friends apart, works out when invitations and doubling apply,
 * and exchanges invitation codes with the server. The profile holds the rewarded friends and the
 * player's own code, while the server's count lives only in memory. Reporting an inviter needs
 * both a token and a link, which may come in either order: OnTokenReceived and ProcessLink each
 * store their half, and the later one sends the report.
 */
#include "features/services/invites/InviteFriendsManager.h"

#include "analytics/AnalyticsIdentity.h"
#include "backend/DeepLinkManager.h"
#include "backend/FeatureManagerBase.h"
#include "backend/cloud/SaveProgressManager.h"
#include "backend/server/ServerManager.h"
#include "backend/server/ServerPaths.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Checked.h"
#include "engine/values/Strings.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileProgress.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr size_t HASHED_ID_LENGTH = 12;
constexpr size_t INVITE_CODE_LENGTH = 16;

ProfileServer& Account()
{
    return Profile::instance().server();
}

std::string_view AfterLast(std::string_view text, std::string_view mark)
{
    const size_t at = text.rfind(mark);
    return at == text.npos ? text : text.substr(at + mark.size());
}

} // namespace

std::string InviteFriendsManager::GetEncryptedUserId(std::string_view userID)
{
    // Changing the substitution would let every device count again.
    constexpr std::string_view PLAIN = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::string_view CIPHER = "Q7WM2ZK9RD4XGA1VTJ6PCY0HNE8LUB3SIF5O";
    std::string hashed = ToUpper(Replace(userID, "-", ""));
    for (char& character : hashed) {
        const size_t at = PLAIN.find(character);
        // One foreign character empties the whole result, and AffiliateReferralReport then turns
        // it away by its length. The substitution is one for one, so the result is as long as the
        // id without its dashes.
        if (at == PLAIN.npos)
            return {};
        character = CIPHER[at];
    }
    return hashed;
}

void InviteFriendsManager::Init()
{
    ProcessLink(DeepLinkManager::instance().url());
    DeepLinkManager::OnLinkReceived.Subscribe(this, &InviteFriendsManager::ProcessLink);
    // The count belonged to the account that the player has just left.
    SaveProgressManager::OnSyncFinished.Subscribe(this, [this](bool, const SaveProgressManager::SyncResult& result) {
        if (result.isDataRestored && result.isDataRestoredFromLogin)
            m_serverTotalAffiliated = 0;
    });
    m_initialized = true;
}

int InviteFriendsManager::unlockLevel()
{
    return std::max(Config::instance().GetValue("inviteFriends.minimumLevel", 0), 0);
}

bool InviteFriendsManager::isUnlocked()
{
    return FeatureManagerBase::HasReachedLevel(unlockLevel());
}

bool InviteFriendsManager::shouldForcePopup()
{
    if (!isActive())
        return false;
    const int64_t every = Config::instance().GetValue("inviteFriends.showPopupEachLevelsComplete", 0);
    // The unlock level counts from 1, and the saved level from 0.
    const int64_t sinceUnlock = int64_t{Profile::instance().progress().savedLevel} - (unlockLevel() - 1);
    if (every == -1)
        return true;
    // The case of 0 must be split off, as it would divide by zero.
    return every == 0 ? sinceUnlock == 0 : sinceUnlock % every == 0;
}

int InviteFriendsManager::rewardedFriends()
{
    return Account().totalAffiliated;
}

int InviteFriendsManager::currTotalAffiliated() const
{
    // The server's count is 0 until it is first updated in a run and again after a restore from
    // login, so it can lie below the friends already rewarded.
    return std::max(rewardedFriends(), m_serverTotalAffiliated);
}

void InviteFriendsManager::OnGiftCollected()
{
    CountOne(Account().totalAffiliated);
    Profile::Save();
}

TimeSpan InviteFriendsManager::doubleRewardTimeRemaining()
{
    if (!Clock::isReady())
        return TimeSpan::ZERO;
    const DateTime end = JSONUtils::DecodeDate(Config::instance().GetValue("inviteFriends.doubleRewardsEndTime", ""));
    // An end that has passed gives a negative span, held at zero so that the doubling reads as
    // over.
    return std::max(end - Clock::utcNow(), TimeSpan::ZERO);
}

std::vector<Reward> InviteFriendsManager::GetRewards(int friendNumber)
{
    return RewardManager::instance().GetRewards(fmt::format("{}{}", REWARD_PREFIX, friendNumber));
}

void InviteFriendsManager::AffiliateMe(const Callback<int>& callback)
{
    // Without a token the callback is answered at once, before this method returns.
    if (!ServerManager::hasToken())
        return callback(ResultCode::ERROR_RESPONSE_CLIENT);
    ServerManager::instance().AddRequest(ServerPath::AFFILIATE_ME, {}, this, [callback](const ServerReply& reply) {
        if (reply.code == ResultCode::SUCCESS_RESPONSE_CLIENT) {
            // Stored before the callback runs, because the invitations' screen reads the code from
            // the profile when it is answered.
            Account().affiliateId = reply.data["affiliate_id"].asString();
            Profile::Save();
        }
        callback(reply.code);
    });
}

void InviteFriendsManager::OnTokenReceived()
{
    // With no link yet, the flag leaves the report to ProcessLink.
    if (m_inviteUrl.empty())
        m_getTokenDoneThisSession = true;
    else
        AffiliateReferralReport();
}

void InviteFriendsManager::ProcessLink(const std::string& url)
{
    if (url.empty())
        return;
    // "link=friend-CODE" is cut first to "friend-CODE" and then to "CODE". Text without a mark
    // passes through whole, so a link with neither mark is kept as it is and left to the length
    // test of the report.
    m_inviteUrl = AfterLast(AfterLast(url, "link="), "-");
    if (ServerManager::hasToken() && m_getTokenDoneThisSession)
        AffiliateReferralReport();
}

void InviteFriendsManager::AffiliateReferralReport()
{
    // Cleared before any check, so a later link in the same run does not start another report.
    m_getTokenDoneThisSession = false;
    const std::string& userID = AnalyticsIdentity::current().userID();
    const std::string hashedID = GetEncryptedUserId(userID);
    if (!ServerManager::hasToken() || hashedID.size() != HASHED_ID_LENGTH || userID == AnalyticsIdentity::UNKNOWN_USER)
        return;
    Account().affiliatedBy = m_inviteUrl;
    Profile::Save();
    // The profile keeps whatever the link named, but only a code of the full 16 characters goes to
    // the server.
    if (m_inviteUrl.size() != INVITE_CODE_LENGTH)
        return;
    ServerManager::instance().AddRequest(ServerPath::AFFILIATE_REFERRAL_REPORT,
        Json::Object({{"affiliated_by_id", m_inviteUrl}, {"hashed_id", hashedID}}));
}

} // namespace rummage
