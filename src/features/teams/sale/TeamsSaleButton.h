// The teams sale's button on the home screen, with the time left in the period; it opens the sale's popup. While the
// server's clock is lost it stays, or stays away, as it last was.
#pragma once

#include "home/buttons/HomePanelButtonBase.h"

namespace rummage {

class TeamsSaleButton : public HomePanelButtonBase {
public:
    void Init() override;
    bool isFeatureActive() const override;
    void OnClicked() override;
    int unlockLevel() const override;
    std::optional<TimeSpan> timeLeft() const override;
    bool forceHideNotification() const override;
    bool isVisibleForAnimation() const override;
    void StartIdleAnimation() override;

private:
    void OnSaleChanged();
};

} // namespace rummage
