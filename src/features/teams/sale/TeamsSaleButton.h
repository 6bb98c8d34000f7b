// The teams sale's button on the home screen, with the time left in the period on its own "TimerText"; it opens the
// sale's popup. While the server's clock is lost it stays, or stays away, as it last was.
#pragma once

#include "features/teams/sale/TeamsSaleManager.h"
#include "home/buttons/HomePanelButtonBase.h"

namespace rummage {

class TeamsSaleButton : public HomePanelButtonBase {
public:
    void Init() override;
    /// Also shows the countdown, unless the button is locked or the sale offline.
    void Refresh() override;
    bool isFeatureActive() const override;
    void OnClicked() override;
    int unlockLevel() const override;
    bool forceHideNotification() const override;
    bool isVisibleForAnimation() const override;
    void StartIdleAnimation() override;

private:
    void Update() override;
    void OnSaleChanged();
    void WriteTimer();

    /// The sale's status as the button last showed it.
    TeamsSaleStatus m_displayedStatus = TeamsSaleStatus::OVER;
    Ref<Object> m_timer;
    Ref<Text> m_timerText;
};

} // namespace rummage
