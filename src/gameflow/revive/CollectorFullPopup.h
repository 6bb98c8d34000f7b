// The popup "collectorFull": the revive offer that empties the tray and adds no time.
#pragma once

#include "gameflow/revive/ReviveOfferPopup.h"

namespace rummage {

class CollectorFullPopup : public ReviveOfferPopup {
public:
    CollectorFullPopup() : ReviveOfferPopup(KIND) { }

private:
    static constexpr Kind KIND{
        .type = PopupType::COLLECTOR_FULL,
        .title = "collectorFullPopupTitle",
        .sureTitle = "collectorFullPopupSureTitle",
        .buyText = "collectorFullPopupClear",
        .name = "collectorFull",
        .adName = "OOS",
    };
};

} // namespace rummage
