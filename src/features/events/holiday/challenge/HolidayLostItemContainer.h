// What the challenge level in play would pay, on the page of what giving it up costs.
#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace rummage {

class HolidayLostItemContainer : public Component {
public:
    static constexpr std::string_view TEMPLATE = "HolidayLostItemContainer";

    /// The prize of the chosen difficulty, or of the hardest when none was chosen.
    void Show();
};

} // namespace rummage
