// One offer card of the teams sale: its price, what the buyer receives, the unlimited lives that every mate receives,
// the team's badge, and whether it was bought in this period.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace rummage {

class Animator;
class Text;
class TweenAlpha;
struct StoreProduct;

class TeamsSaleElement : public Component {
public:
    /// Hears a tap on the card's purchase button, while its offer is for sale.
    using ClickCallback = std::function<void(const StoreProduct& product, int offerType)>;

    void Init(ClickCallback callback, const std::string& productId, int offerType);
    /// Writes the price and contents that the store knows of the product.
    void InitProduct(const std::string& productId);
    void OnButtonClicked(const std::string& name);
    /// The card turns to its bought look.
    void AnimatePurchased();
    /// Null while the store does not know it.
    const StoreProduct* product() const { return m_product; }

private:
    void WritePayouts();

    const StoreProduct* m_product = nullptr;
    std::string m_productId;
    int m_offerType = 0;
    Ref<TweenAlpha> m_tooltip;
    Ref<Object> m_purchaseButton;
    Ref<Text> m_priceText;
    Ref<Text> m_availableText;
    Ref<Text> m_availableAfterPurchaseText;
    Ref<Text> m_unlimitedLivesText;
    Ref<Animator> m_mainAnimator;
    ClickCallback m_clickCallback;
    bool m_hasInitialized = false;
};

} // namespace rummage
