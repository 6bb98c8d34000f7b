/*
 * Sells a pack of one booster for coins and sends a player who is short of them to the store.
 * OnShow looks the booster up and caches its price and amount; the purchase, the store offer and
 * the analytics report read those same fields, so the player pays the price that was displayed.
 * The pre-game variant reuses this flow and, over the main screen, swaps its own coin counter for
 * the top bar's until it hides.
 */
#include "gameflow/boosters/BoosterPackPopup.h"

#include "analytics/AnalyticsManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "config/Config.h"
#include "economy/counters/CoinCounter.h"
#include "economy/counters/LivesCoinsCounterBridge.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/values/Strings.h"
#include "gameflow/CoinSpending.h"
#include "gameflow/boosters/BoosterInfo.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "store/page/StorePopup.h"

namespace rummage {

void NotEnoughBoostersPopup::OnInit()
{
    m_coinCounter = Bind<CoinCounter>("CoinCounter");
    m_coinCounter->SetMainActionCallback({this, &NotEnoughBoostersPopup::ShowStorePopup});
}

void NotEnoughBoostersPopup::OnShow(const Params& params)
{
    m_coinCounter->setActive(Config::instance().GetValue("store.showCoinsBalanceEverywhere", false));
    // Coming back from the store, it goes on offering what it did.
    if (params.empty() || isReturning())
        return;
    const auto key = params.Get<std::string>("boost");
    // An unknown key leaves m_booster null, and OnButtonClicked then ignores the buy button.
    m_booster = BoosterInfo::Find(key);
    if (!m_booster)
        return Log::Error("[NotEnoughBoostersPopup] There is no booster \"{}\"", key);

    m_amount = Config::instance().GetValue(m_booster->KeyOf("packAmount"), 0);
    m_price = Config::instance().GetValue(m_booster->KeyOf("price"), 0);
    Bind<Text>("Title")->setText(m_booster->title());
    Bind<Image>("BoosterIcon")->setPicture(m_booster->picture());
    Bind<Text>("BoosterAmountText")->setText(Format("x{0}", m_amount));
    Bind<Text>("Description")->setText(m_booster->description());
    Bind<Text>("BuyButton/Label")->setText(StringManager::FormatString("notEnoughBoostersPopupBuy", m_price));
}

void NotEnoughBoostersPopup::OnButtonClicked(const std::string& name)
{
    if (name == "BuyButton" && m_booster)
        Buy();
    else if (name == "CloseButton" || name == "DeclineButton")
        Close(true);
}

void NotEnoughBoostersPopup::Buy()
{
    ProfilePlayer& player = Profile::instance().player();
    // Having exactly the price is enough. With 80 coins and a price of 100, nothing is deducted
    // and the store opens asking for 20.
    if (player.coins < m_price)
        return ShowStorePopup();

    player.coins -= m_price;
    m_booster->balance() += m_amount;
    if (PreGameBoost* boost = m_booster->preGameBoost())
        boost->selected = true;
    // Saved after coins, stock and selection have changed, so that the stored profile holds the
    // whole exchange.
    Profile::Save();
    ReportPurchase();
    Close(false);
}

void NotEnoughBoostersPopup::ReportPurchase() const
{
    Json parameters = GetSpendingParameters("powerUp");
    if (!m_booster->preGameBoost())
        parameters.Remove("LTV");
    AnalyticsManager::ReportCoinsSpent(m_price, "powerUp", ToLower(m_booster->key), m_amount, std::move(parameters));
}

void NotEnoughBoostersPopup::ShowStorePopup()
{
    const auto refreshTopBar = [] {
        if (CoinCounter* counter = LivesCoinsCounterBridge::TopBarCoinCounter())
            counter->Refresh();
    };
    // Also reached from the coin counter, where the booster may be unset; hence the null check.
    StorePopup::Open({this, refreshTopBar},
        {.coinsNeeded = m_price - Profile::instance().player().coins,
            .uiLocation = name(),
            .triggersWebShop = m_booster && m_booster->preGameBoost()});
}

void PreGameBoostersBuyPopup::OnShow(const Params& params)
{
    // Must come first: it sets the counter's visibility from the config, which the next test
    // reads.
    NotEnoughBoostersPopup::OnShow(params);
    if (!m_coinCounter->isActive() || ScreenManager::instance().currentScreenName() != "mainScreen")
        return;
    m_coinCounter->setActive(false);
    m_borrowedCounter = LivesCoinsCounterBridge::TopBarCoinCounter();
    m_borrowedCounter->BringToFront(true, &object());
    m_borrowedCounter->SetCustomActionCallback({this, [this] { ShowStorePopup(); }});
}

void PreGameBoostersBuyPopup::OnHide()
{
    // The exchange empties the field, so a hide without a borrowed counter does nothing, and
    // neither does a second one.
    if (const Ref<CoinCounter> counter = std::exchange(m_borrowedCounter, nullptr)) {
        counter->BringToFront(false);
        counter->SetCustomActionCallback({});
    }
}

} // namespace rummage
