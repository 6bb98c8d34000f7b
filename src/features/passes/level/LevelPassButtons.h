// The level pass's home buttons: the pass itself, and its last chance.
#pragma once

#include "features/passes/common/PassButton.h"

namespace rummage {

// Fits the level pass into the shared pass buttons by overriding their hooks, with one button for
// the running pass and one for its last chance; neither adds fields of its own.
class LevelPassButton : public PassButton {
public:
    void Init() override;
    int unlockLevel() const override;
    bool isGoingToShowPopupOrScreen() const override;
    // Tied to the question above, so the two answers cannot drift apart.
    bool forceHideNotification() const override { return isGoingToShowPopupOrScreen(); }
    void OnClicked() override;

private:
    std::optional<bool> isEventOn() const override;
    std::vector<std::pair<float, float>> collectSteps(int collected) const override;
    float progress() const override;
    std::string_view collectedKey() const override { return "levelPassLevels"; }
    bool isCounting() const override;
    bool hasRewardsPending() const override;
    TimeSpan remaining() const override;
};

// Both popup answers are constant here, while LevelPassButton takes them from the manager's state.
class LevelPassLastChanceButton : public PassLastChanceButton {
public:
    void Init() override;
    int unlockLevel() const override;
    bool isGoingToShowPopupOrScreen() const override { return true; }
    bool forceHideNotification() const override { return true; }
    std::optional<TimeSpan> timeLeft() const override;

private:
    std::optional<bool> isEventOn() const override;
    std::string_view offerPopup() const override { return "levelPassSaleLastChancePopup"; }
};

} // namespace rummage
