// A tournament's home button: the time left and the player's rank. After a won level the score flies into it, and a
// better rank appears as it lands. Its template names the tournament, as manager="WinStreakManager".
#pragma once

#include "features/events/common/EventButton.h"

#include <optional>
#include <string>

namespace rummage {

class TournamentManager;

class TournamentButton : public EventButton {
public:
    void Init() override;
    void Refresh() override;
    void RefreshOnShow() override;
    void OnClicked() override { Open(false); }
    /// Leads to the screen; by itself and with no score yet, to the started popup first.
    virtual void Open(bool isAutoPopup);

    int unlockLevel() const override;
    std::optional<TimeSpan> timeLeft() const override;
    bool forceHideNotification() const override;
    void Animate() override;
    bool animating() const override;

protected:
    void ReadProperties(Properties& properties) override;

    /// What the level just played has added to the score, until the buttons have counted up.
    int collected() const;
    virtual void MoveToScreen();

private:
    std::optional<bool> isEventOn() const override;
    void OnStatusChanged();
    void UpdateRankPlacement();
    void OnStartedPopupClosed(bool canceled);
    void OnNicknamePopupClosed(bool canceled);

    Ref<TournamentManager> m_tournament;
    std::optional<int> m_shownRank;
};

} // namespace rummage
