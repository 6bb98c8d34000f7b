// A page of the game's on a social network, which a row of the settings and a popup lead to. The first visit that
// counts pays one draw of the page's reward table, named as its configuration prefix.
#pragma once

#include "base/managers/ManagerBase.h"
#include "profile/records/Reward.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class SocialPageManager : public ManagerBase {
public:
    void Init() override { m_initialized = true; }

    /// "<prefix>.enabled".
    bool isEnabled() const;
    /// "<prefix>.pageLink".
    std::string pageLink() const;
    /// Whether the settings offer its row.
    virtual bool IsGoingToShowButton() const { return isEnabled(); }
    /// Whether the next visit pays.
    virtual bool isRewardDue() const = 0;

    /// One draw of its table; none once the page has paid.
    std::vector<Reward> DrawRewards() const;
    /// What the row of the settings shows: none while the row is not offered, else DrawRewards.
    std::optional<std::vector<Reward>> SettingsRow() const;
    /// Opens the page. A visit that pays claims `rewards`, which it recorded in the same save.
    void Visit(const std::vector<Reward>& rewards);

protected:
    /// `prefix` is kept, so it must be a literal.
    explicit SocialPageManager(std::string_view prefix) : m_prefix(prefix) { }

    /// Notes the visit in the profile, which the caller saves.
    virtual void RecordVisit() = 0;

    std::string_view m_prefix;
};

/// The page that players like, and the prompt that asks them to, which comes last of all at home.
class FacebookLikeUsManager : public SocialPageManager, public Singleton<FacebookLikeUsManager> {
public:
    FacebookLikeUsManager() : SocialPageManager("facebookLikeUs") { }

    void Init() override;
    bool isRewardDue() const override;

    /// Whether the prompt is due; records nothing.
    bool IsGoingToShowPopup() const;
    /// True when the prompt is due, and then records the level and the time.
    bool HandleLikeUsPrompt();
    /// Something else has been shown: the prompt waits for the next victory.
    void SkipPopupThisTime() { m_skipThisTime = true; }
    bool isSkippedThisTime() const { return m_skipThisTime; }

private:
    void RecordVisit() override;
    /// After a like, the days that the prompt waits count from its next check.
    void StartCooldownIfLiked();

    bool m_skipThisTime = false;
    bool m_hasWonLevel = false;
};

/// The page that players follow; once they have, its row goes.
class InstagramFollowUsManager : public SocialPageManager, public Singleton<InstagramFollowUsManager> {
public:
    InstagramFollowUsManager() : SocialPageManager("instagramFollowUs") { }

    bool IsGoingToShowButton() const override;
    bool isRewardDue() const override;

private:
    void RecordVisit() override;
};

} // namespace rummage
