// The three popups that move the player between the two looks of the items; NewItems.h says when each is due.
// They read their state when they are made, so the window list destroys them on hiding.
#pragma once

#include "app/windows/Popup.h"
#include "profile/records/Reward.h"

#include <vector>

namespace rummage {

class RewardReceiveFeedback;
class ToggleSwitch;

/// Announces the new look with a gift. Claiming it is the only way out.
class NewItemsUpdateOverlay : public Popup {
private:
    void OnInit() override;
    void OnButtonClicked(const std::string& button) override;

    std::vector<Reward> m_rewards;
};

/// Offers a day of unlimited lives for switching to the new look.
class NewItemsIntroPopup : public Popup {
private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& button) override;
    void Accept();

    Ref<RewardReceiveFeedback> m_rewardFeedback;
};

/// Lets the player go back to the classic look.
class NewItemsChangePopup : public Popup {
private:
    void OnInit() override;
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& button) override;
    void RefreshConfirmationText();

    Ref<ToggleSwitch> m_confirmationToggleButton;
};

} // namespace rummage
