// The home screen's button for the free gift of StoreRVManager: "Free" while it can be had, else its cooldown.
// A tap plays the video and hands over the gift.
#pragma once

#include "home/buttons/HomePanelButtonBase.h"

namespace rummage {

class StoreRVButton : public HomePanelButtonBase {
public:
    bool isFeatureActive() const override;
    int unlockLevel() const override;
    std::optional<TimeSpan> timeLeft() const override;
    void Init() override;
    void RefreshOnShow() override;
    void OnClicked() override;

private:
    void Update() override;

    int m_lastPriority = 0;
};

} // namespace rummage
