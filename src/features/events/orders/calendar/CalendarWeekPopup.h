// The popup of one day of a calendar week, the countdown's or the birthday's: an introduction on day 0, a prize on the
// seven days after it and a present on the last. It takes one press, which closes it and hands the day's prize to the
// home screen's overlays. What each week shows, and when its day counts as taken, its class says.
#pragma once

#include "app/windows/Popup.h"
#include "economy/overlays/RewardOverlay.h"
#include "profile/records/Reward.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class CalendarWeekPopup : public Popup {
protected:
    /// The day on show, 0 to CalendarWeek::ACTIVE_DAYS; none closes the popup at once.
    virtual std::optional<int> dayToShow() const = 0;
    /// The prize table of a day, 1 to ACTIVE_DAYS.
    virtual std::string rewardsID(int day) const = 0;
    /// Shows the containers and buttons of `day`.
    virtual void Arrange(int day) = 0;
    virtual void UpdateString(int day) = 0;
    /// Hands the day's prize on, or records a day that has none to hand.
    virtual void CollectReward(int day) = 0;
    /// A press of these collects; the back key presses the close button.
    virtual bool IsCollectButton(const std::string& name) const = 0;

    /// What the day on show gives, rolled once as the popup opens: what it shows is what is granted. The first prize
    /// of a daily table, or all of the last day's; empty on day 0 and for a roll that comes out empty.
    const std::vector<Reward>& prize() const { return m_prize; }
    /// `prefix` + "Title" with the days left for days 1 to 6, and otherwise `prefix` + "TitleDay<day>".
    static std::string Title(std::string_view prefix, int day);
    /// Plays `prize` in `overlay` on the home panel, which grants it at the claim; then the queued feedback plays.
    /// False when there is no panel or nothing to show.
    bool PlayPrize(std::string_view overlay, RewardOverlay::Options options) const;

private:
    void OnShow(const Params& params) final;
    void OnUpdate() override { ClickOnBackKey("CloseButton"); }
    void OnButtonClicked(const std::string& name) final;
    void OnLanguageChanged(const std::string&) final;

    std::vector<Reward> m_prize;
    int m_day = 0;
    bool m_clickHandled = false;
};

} // namespace rummage
