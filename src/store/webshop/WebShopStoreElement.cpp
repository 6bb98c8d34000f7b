/*
 * Writes the extra coins percentage once, then asks every frame whether a free gift can be claimed
 * and shows one of two buttons, so they swap without the page being reopened.
 */
#include "store/webshop/WebShopStoreElement.h"

#include "engine/graphics/Text.h"
#include "engine/values/Format.h"
#include "store/webshop/WebShopManager.h"

namespace rummage {

void WebShopStoreElement::OnCreate()
{
    m_webShopButton = Bind("WebShopButton");
    m_webShopGiftButton = Bind("WebShopGiftButton");
    Bind<Text>("CoinsText")->setText(Format("+{0}%", WebShopManager::EXTRA_COINS_PERCENT));
}

void WebShopStoreElement::Update()
{
    const bool hasGift = WebShopManager::CanClaimFreeGift();
    m_webShopGiftButton->setActive(hasGift);
    m_webShopButton->setActive(!hasGift);
}

} // namespace rummage
