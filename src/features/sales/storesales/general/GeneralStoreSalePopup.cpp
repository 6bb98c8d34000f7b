#include "features/sales/storesales/general/GeneralStoreSalePopup.h"

#include "app/strings/StringManager.h"
#include "app/strings/TextLocalization.h"
#include "base/Clock.h"
#include "engine/graphics/Text.h"
#include "features/events/common/Countdown.h"
#include "features/sales/storesales/flash/FlashSaleManager.h"
#include "features/sales/storesales/general/GeneralStoreSaleManager.h"
#include "home/MainScreen.h"
#include "store/StoreHooks.h"

#include <fmt/core.h>

namespace rummage {

void GeneralStoreSalePopup::OnInit()
{
    m_countdown = Bind<Countdown>("TimerText");
}

void GeneralStoreSalePopup::OnShow(const Params&)
{
    ShowTheBonus(StoreHooks::ActiveCoinSale());
    // Back from under another popup, it goes on from what it saw: the sale that it saw running may have ended since.
    m_saleWasRunning = (isReturning() && m_saleWasRunning) || GeneralStoreSaleManager::instance().IsActive();
}

void GeneralStoreSalePopup::ShowTheBonus(const CoinSale* applying)
{
    // A season's bonus replaces this sale's in the store, and the popup must not promise another: it shows the percent
    // and the clock of the bonus that the store gives.
    m_shownBonus = applying;
    const int percent
        = applying ? applying->percentMoreCoins() : GeneralStoreSaleManager::currentSalePercentMoreCoins();
    Bind<Text>("PercentText")->setText(fmt::format("+{}%", percent));
    if (applying)
        m_countdown->Follow([applying] { return std::optional(applying->timeRemaining()); });
    else
        m_countdown->Follow([] { return std::optional(GeneralStoreSaleManager::instance().timeRemaining()); });
}

bool GeneralStoreSalePopup::hasSaleEnded() const
{
    return m_saleWasRunning && Clock::isReady()
        && GeneralStoreSaleManager::instance().timeRemaining() <= TimeSpan::ZERO;
}

void GeneralStoreSalePopup::OnUpdate()
{
    if (hasSaleEnded())
        return OnClick("CloseButton");
    // A season that ends before the sale leaves the sale's own bonus in the store, and the popup turns to it.
    if (const CoinSale* applying = StoreHooks::ActiveCoinSale(); applying && applying != m_shownBonus)
        ShowTheBonus(applying);
    ClickOnBackKey();
}

bool GeneralStoreSalePopup::leadsToStore() const
{
    return GeneralStoreSaleManager::instance().IsActive();
}

void GeneralStoreSalePopup::OnButtonClicked(const std::string& name)
{
    if (name == "StartButton" && leadsToStore() && MainScreen::IsAlive())
        MainScreen::instance().SetPanel(MainScreen::PanelType::STORE, true, object().name());
    if (name == "StartButton" || name == "CloseButton")
        Close(true);
}

void FlashSaleGeneralStoreSalePopup::OnShow(const Params& params)
{
    GeneralStoreSalePopup::OnShow(params);
    const auto* sale = FlashSaleManager::instance().currentSale();
    if (sale && StringManager::FindString(sale->generalStorePopupObjectiveStringId))
        Bind<TextLocalization>("ObjectiveText")->setStringID(sale->generalStorePopupObjectiveStringId);
}

} // namespace rummage
