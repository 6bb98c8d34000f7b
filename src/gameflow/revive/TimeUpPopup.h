// The popup "timeUp": the revive offer that adds time, and a bonus on top for a player who keeps failing the level.
#pragma once

#include "gameflow/revive/ReviveOfferPopup.h"

namespace rummage {

class TimeUpPopup : public ReviveOfferPopup {
public:
    TimeUpPopup() : ReviveOfferPopup(KIND) { }

    int extraTimeReward() const override;

private:
    static constexpr Kind KIND{
        .type = PopupType::TIME_UP,
        .title = "timeUpPopupTitle",
        .sureTitle = "timeUpPopupSureTitle",
        .buyText = "timeUpPopupKeepPlaying",
        .name = "timeUp",
        .adName = "OOT",
    };

    void OnCreate() override;
    void ShowRewards(bool isNew) override;
    int videoTimeReward() const override;

    void ShowTime(std::string_view label, int seconds) const;
};

} // namespace rummage
