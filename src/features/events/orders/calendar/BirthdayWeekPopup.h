// "birthdayWeekPopup", a day of the birthday week. Its day was taken as it was shown; a press hands the day's prize
// on. Only the introduction can be closed without one.
#pragma once

#include "features/events/orders/calendar/CalendarWeekPopup.h"

namespace rummage {

class BirthdayWeekPopup : public CalendarWeekPopup {
private:
    std::optional<int> dayToShow() const override;
    std::string rewardsID(int day) const override;
    void Arrange(int day) override;
    void UpdateString(int day) override;
    void CollectReward(int day) override;
    bool IsCollectButton(const std::string& name) const override;
};

} // namespace rummage
