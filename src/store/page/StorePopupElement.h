// One product's tile: its price, an optional discount and countdown, and a content block chosen by the product's id.
// Any button on it calls the host back with the product.
//
//     <Object with="StorePopupElement" product="removeAdsSale" discount="35"> … </Object>
//
// Its children are "PriceText" and, each optional, "DiscountBadge" with "DiscountText", "Timer" with "TimerText", and
// a <DynamicRewards/> panel.
#pragma once

#include "app/strings/StringManager.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/values/DateTime.h"
#include "profile/records/Reward.h"
#include "store/StoreProduct.h"
#include "store/page/StoreElementWrapper.h"

#include <memory>
#include <string>
#include <vector>

namespace rummage {

class Text;

class StorePopupElement : public Component, public IOnLanguageChangeable {
public:
    using ClickCallback = Callback<const StoreProduct&>;

    /// Once. The content block is fixed by the product id that the tile has now.
    virtual void Init(ClickCallback callback);
    virtual void Refresh();
    /// Null while the catalogue lacks it.
    const StoreProduct* product() const;
    virtual std::string productID() const { return m_productID; }
    /// Does nothing without a product.
    virtual void OnButtonClicked();

    void SetProductID(std::string id) { m_productID = std::move(id); }
    /// In whole percent; 0 hides the badge. `formatId` is a string that takes it as {0}, in place of "-35%".
    void SetDiscount(int percent, std::string formatId = {});
    /// On the server's clock; DateTime::MIN hides the timer.
    void SetCountdownEnd(DateTime utcEndTime) { m_utcEndTime = utcEndTime; }
    /// Nothing changes for an empty list, or without a panel.
    void UpdateDynamicRewards(const std::vector<Reward>& rewards);
    void RefreshStrings();

protected:
    void ReadProperties(Properties& properties) override;
    void Update() override;
    void OnLanguageChanged(const std::string&) override { RefreshStrings(); }

private:
    void RefreshDiscount();
    void RefreshTimer();

    std::string m_productID;
    int m_discount = 0;
    std::string m_discountFormatId;
    DateTime m_utcEndTime;
    std::unique_ptr<StoreElementWrapper> m_storeElementWrapper;
    ClickCallback m_clickCallback;
    Ref<Text> m_timerText;
};

} // namespace rummage
