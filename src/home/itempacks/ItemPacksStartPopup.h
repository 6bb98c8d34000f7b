// Tells a player who is already past the first pack's level what item packs are, before the first one opens. It has
// no way out but its one button.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class ItemPacksStartPopup : public Popup {
public:
    static constexpr std::string_view NAME = "itemPacksStartPopup";

private:
    void OnInit() override;
    void OnButtonClicked(const std::string& name) override;
};

} // namespace rummage
