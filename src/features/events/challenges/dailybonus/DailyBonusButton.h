// The daily bonus's button beside the home screen: a badge while today's reward waits, else the time to the next one.
// A tap opens the daily bonus.
#pragma once

#include "home/buttons/HomePanelButtonBase.h"

namespace rummage {

class Text;

class DailyBonusButton : public HomePanelButtonBase {
public:
    static constexpr std::string_view IDLE_STATE = "DailyBonusIconIdle";
    static constexpr std::string_view COLLECT_STATE = "DailyBonusIconCollectBtn";

    bool isFeatureActive() const override;
    int unlockLevel() const override;
    int priority() const override;
    bool isGoingToShowPopupOrScreen() const override { return false; }
    bool forceHideNotification() const override;
    bool animating() const override { return false; }

    void Init() override;
    void Refresh() override;
    void StartIdleAnimation() override;
    void OnClicked() override;

protected:
    std::string_view idleClip() const override { return IDLE_STATE; }
    std::string_view tagName() const override { return "DailyTimerText"; }

private:
    void Update() override;
    /// Keeps the badge and the countdown current.
    void RefreshTimers();

    Ref<Object> m_claimButton;
    Ref<Object> m_timerTag;
    Ref<Text> m_timerText;
};

} // namespace rummage
