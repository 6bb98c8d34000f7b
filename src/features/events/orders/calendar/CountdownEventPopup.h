// "countdownEventWeekPopup", a day of the countdown week with a looping tune of its own. Any of its buttons, the close
// button too, collects the day, which counts as taken once its prize is claimed.
#pragma once

#include "features/events/orders/calendar/CalendarWeekPopup.h"

namespace rummage {

class SoundEffect;

class CountdownEventPopup : public CalendarWeekPopup {
private:
    std::optional<int> dayToShow() const override;
    std::string rewardsID(int day) const override;
    void Arrange(int day) override;
    void UpdateString(int day) override;
    void CollectReward(int day) override;
    bool IsCollectButton(const std::string& name) const override;
    void OnHide() override;

    Ref<SoundEffect> m_soundEffect;
};

} // namespace rummage
