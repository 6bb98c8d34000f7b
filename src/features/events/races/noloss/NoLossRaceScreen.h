// The race: five lanes side by side, the player's and the four opponents', whose boats sail up by each racer's
// wins towards the tier's target. Closing a finished race pays the tier's prize after a win, or offers the race again
// after a loss. An event that ends under it with no race in it leads back. List it with "destroy": "onHide": a lane
// places its boat once in its life.
#pragma once

#include "app/windows/Screen.h"
#include "engine/values/Json.h"
#include "features/events/races/noloss/NoLossRaceManager.h"

#include <array>

namespace rummage {

class NoLossRaceElement;
class Countdown;
class RewardOverlay;

class NoLossRaceScreen : public Screen {
public:
    /// Lanes, the player's included.
    static constexpr int NUM_OF_BOTS = 5;
    static constexpr std::string_view REWARD_OVERLAY_PREFAB_PATH = "RewardOverlayNoLossRace";

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnButtonClicked(const std::string& name) override;
    void Update() override;

    void OnShowPlayersUI();
    void SaveLastShownProgression();
    void hideRandomPlayers();
    void UpdateTimer();
    void OnRaceChanged();
    void UpdateStrings();
    void SetTooltipsState(bool active);
    void CloseWithAction();
    void ClaimRewards();
    /// Pays the prize on view and resets the won race, once.
    void PayPrize();
    void OnClaimRewardsEnded();
    void AfterPopupClosedOnFinish();
    void Close();

    std::vector<NoLossRacePlayer> m_players;
    std::array<Ref<NoLossRaceElement>, NUM_OF_BOTS> m_playersElement;
    Ref<Countdown> m_countdown;
    Ref<RewardOverlay> m_rewardOverlayNoLossRaceGift;
    bool m_isRaceOver = false;
    /// The race was won when the screen was shown, and the prize is yet to be offered in this visit.
    bool m_isWinToClaim = false;
    bool m_canClose = true;
    /// The prize is on view and not yet paid; the race is reset as it is.
    bool m_isPrizeDue = false;
    std::vector<Reward> m_prize;
    /// What the prize's analytics add.
    Json m_prizeParameters;
};

} // namespace rummage
