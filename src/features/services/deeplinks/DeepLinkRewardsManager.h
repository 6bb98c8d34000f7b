// Judges each link that opens the game by JSON/DeepLinkRewards.json: a listed link pays once for each player.
// The verdict on the last link waits here for the home screen.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/values/Json.h"

#include <string>

namespace rummage {

class DeepLinkRewardsManager : public ManagerBase, public Singleton<DeepLinkRewardsManager> {
public:
    enum class ELinkType { NONE, REWARD, ALREADY_REWARDED, EXPIRED };

    static constexpr const char* CONFIG_PATH = "JSON/DeepLinkRewards.json";

    void Init() override;

    ELinkType type() const { return m_type; }
    /// The reward table of the last link; empty unless that was a REWARD.
    const std::string& rewardID() const { return m_rewardID; }

    bool IsGoingToShowPopup() const { return !m_popupShown && m_type == ELinkType::REWARD; }
    bool IsGoingToShowErrorPopup() const;
    // Each answers as its question above does, and true only once for a link.
    bool HandlePopup();
    bool HandleErrorPopup();

private:
    void ProcessLink(const std::string& link);
    ELinkType Judge(const std::string& link) const;

    Json m_rewardsForLinks;
    std::string m_configExpiredLink;
    std::string m_url;
    std::string m_rewardID;
    ELinkType m_type = ELinkType::NONE;
    bool m_popupShown = false;
};

} // namespace rummage
