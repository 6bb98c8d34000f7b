#include "store/page/StorePopupElement.h"

#include "app/TimeUtils.h"
#include "base/Clock.h"
#include "economy/rewards/DynamicRewards.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Button.h"
#include "store/StoreHooks.h"
#include "store/StoreManager.h"
#include "store/page/PayoutsWrapper.h"

namespace rummage {

void StorePopupElement::ReadProperties(Properties& properties)
{
    properties.Read("product", m_productID);
    properties.Read("discount", m_discount);
}

void StorePopupElement::Init(ClickCallback callback)
{
    m_clickCallback = std::move(callback);
    m_timerText = Find<Text>("TimerText");
    m_storeElementWrapper = StoreHooks::tileContents.First(*this);
    if (!m_storeElementWrapper)
        m_storeElementWrapper = std::make_unique<PayoutsWrapper>(*this);
    RefreshStrings();

    for (Button* button : object().GetAllInChildren<Button>()) {
        button->OnClick.Clear();
        button->OnClick.Subscribe(this, &StorePopupElement::OnButtonClicked);
    }
}

const StoreProduct* StorePopupElement::product() const
{
    return StoreManager::FindProduct(productID());
}

void StorePopupElement::OnButtonClicked()
{
    if (const StoreProduct* sold = product())
        m_clickCallback(*sold);
}

void StorePopupElement::SetDiscount(int percent, std::string formatId)
{
    m_discount = percent;
    m_discountFormatId = std::move(formatId);
}

void StorePopupElement::Refresh()
{
    m_storeElementWrapper->Prepare();
    if (const Ref<Object> timer = Find("Timer"))
        timer->setActive(m_utcEndTime != DateTime::MIN);
    RefreshTimer();
    RefreshDiscount();

    if (const StoreProduct* sold = product()) {
        Bind<Text>("PriceText")->setText(StoreManager::GetFormattedPriceString(*sold));
        m_storeElementWrapper->Show(sold->payouts);
    }
}

void StorePopupElement::RefreshDiscount()
{
    if (const Ref<Object> badge = Find("DiscountBadge"))
        badge->setActive(m_discount > 0);
    if (const Ref<Text> label = Find<Text>("DiscountText"); label && m_discount > 0)
        label->setText(
            Format(m_discountFormatId.empty() ? "-{0}%" : StringManager::GetString(m_discountFormatId), m_discount));
}

void StorePopupElement::RefreshTimer()
{
    if (m_timerText && m_utcEndTime != DateTime::MIN && Clock::isReady())
        m_timerText->setText(TimeUtils::FormatTimeSpanMedium(m_utcEndTime - Clock::utcNow()));
}

void StorePopupElement::RefreshStrings()
{
    if (m_storeElementWrapper)
        m_storeElementWrapper->OnLanguageChanged();
}

void StorePopupElement::UpdateDynamicRewards(const std::vector<Reward>& rewards)
{
    if (!rewards.empty() && Find("Rewards0"))
        DynamicRewards::Update(object(), rewards);
}

void StorePopupElement::Update()
{
    RefreshTimer();
    if (m_storeElementWrapper)
        m_storeElementWrapper->Update();
}

} // namespace rummage
