// The popup "pickOneSale": the sale's three bundles with their own prices, the buy-all button, the time left and
// the discount. It acts only on the window it was opened in: once that has ended, its buttons buy nothing.
#pragma once

#include "app/windows/Popup.h"

#include <array>
#include <optional>
#include <string>

namespace rummage {

class PickOneSaleElement;
class Countdown;
class Text;

class PickOneSalePopup : public Popup {
public:
    /// The percentage on the discount label.
    static constexpr int DISCOUNT = 30;

protected:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
    Object& animatingElement() const override { return *m_frame; }

private:
    void OnElementClicked(const std::string& productId, int index);
    void OnBuyAll();
    /// Buys `productId`, the bundle of `place` or, without one, all three.
    void Buy(const std::string& productId, std::optional<int> place);
    void OnPurchaseComplete();
    /// The window shown still sells: ACTIVE, the same window, and no purchase under way.
    bool isShownSaleSelling() const;

    Ref<Object> m_frame;
    Ref<Countdown> m_countdown;
    Ref<Text> m_discountText;
    Ref<Text> m_priceText;
    std::array<Ref<PickOneSaleElement>, 3> m_saleElements;
    bool m_isFromMapIcon = false;
    std::string m_shownSale;
};

} // namespace rummage
