// The rules of inviting friends, and both ends of an invitation: the player's own code, and the report of whose link
// brought this player. The server counts the friends; the profile counts those that have been rewarded.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Callback.h"
#include "engine/values/DateTime.h"
#include "profile/records/Reward.h"

#include <string>
#include <vector>

namespace rummage {

class InviteFriendsManager : public ManagerBase, public Singleton<InviteFriendsManager> {
public:
    static constexpr std::string_view REWARD_PREFIX = "inviteFriends";
    static constexpr int MAX_FRIENDS_TO_INVITE = 10;

    void Init() override;

    /// "inviteFriends.minimumLevel", never below 0, counted from 1 as `FeatureManagerBase::unlockLevel`.
    static int unlockLevel();
    static bool isUnlocked();
    /// Whether there are rewards left to earn.
    static bool isValid() { return rewardedFriends() < MAX_FRIENDS_TO_INVITE; }
    static bool isActive() { return isUnlocked() && isValid(); }
    /// The screen never opens by itself.
    static bool HandleScreen() { return false; }
    static bool IsGoingToShowPopup() { return false; }
    /// Whether the level just reached calls for the invitations: on the unlock and every
    /// "inviteFriends.showPopupEachLevelsComplete" levels after it; only on the unlock for 0, on every level for -1.
    /// Nothing opens them on it.
    static bool shouldForcePopup();

    static int rewardedFriends();
    /// Rewarded or not.
    int currTotalAffiliated() const;
    /// Whether a friend's reward waits.
    bool isNewFriendJoined() const { return isValid() && rewardedFriends() < m_serverTotalAffiliated; }
    void UpdateServerAffiliated(int newTotal) { m_serverTotalAffiliated = newTotal; }
    /// The friends that the server last counted, in this run.
    int serverTotalAffiliated() const { return m_serverTotalAffiliated; }
    /// The inviter's code from the link that started the game; empty for none.
    const std::string& inviteUrl() const { return m_inviteUrl; }

    /// The name by which the server counts a device once: the user id without its dashes, in a fixed substitution.
    /// Empty for an id with any other character.
    static std::string GetEncryptedUserId(std::string_view userID);
    static void OnGiftCollected();

    static bool IsDoubleRewardState() { return doubleRewardTimeRemaining() > TimeSpan::ZERO; }
    /// Zero while the server's clock is not ready.
    static TimeSpan doubleRewardTimeRemaining();
    /// Not doubled. Friends count from 1.
    static std::vector<Reward> GetRewards(int friendNumber);

    /// Fetches the player's own code into the profile, and answers with a ResultCode.
    void AffiliateMe(const Callback<int>& callback);
    /// Only the run that makes the account reports its inviter: now, or as soon as a link names one.
    void OnTokenReceived();

private:
    void ProcessLink(const std::string& url);
    void AffiliateReferralReport();

    int m_serverTotalAffiliated = 0;
    std::string m_inviteUrl; ///< The inviter's code.
    bool m_getTokenDoneThisSession = false;
};

} // namespace rummage
