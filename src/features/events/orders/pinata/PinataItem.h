// One of the three pinatas on the pinata party screen: its price in bats, its candy badge, and a button to break it
// when the wallet covers the price, or a dimmed one that says how to get more.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace rummage {

class PinataItem : public Component {
public:
    /// Once per screen. `onBreak` takes the pinata's number.
    void Init(int walletAmount, int price, int pinataNum, std::function<void(int)> onBreak,
        std::function<void()> onBreakDisabled);
    void RefreshUI(int walletAmount);
    /// Whether the whole item takes touches.
    void buttonsInteractable(bool interactable);
    int getItemBreakCost() const { return m_price; }
    int pinataNum() const { return m_pinataNum; }

private:
    void OnButtonClicked(std::string_view name);

    int m_price = 0;
    int m_pinataNum = 1;
    std::function<void(int)> m_onBreak;
    std::function<void()> m_onBreakDisabled;
};

} // namespace rummage
