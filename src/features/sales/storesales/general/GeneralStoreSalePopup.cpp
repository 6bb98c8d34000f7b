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
    // A season's bonus replaces this sale's in the store, and the popup must not promise another: it shows the percent
    // and the clock of the bonus that the store gives.
    const CoinSale* applying = StoreHooks::ActiveCoinSale();
    const int percent
        = applying ? applying->percentMoreCoins() : GeneralStoreSaleManager::currentSalePercentMoreCoins();
    Bind<Text>("PercentText")->setText(fmt::format("+{}%", percent));
    if (applying)
        m_countdown->Follow([applying] { return std::optional(applying->timeRemaining()); });
    else
        m_countdown->Follow([] { return std::optional(GeneralStoreSaleManager::instance().timeRemaining()); });
    // Back from under another popup, it goes on from what it saw: the sale that it saw running may have ended since.
    m_saleWasRunning = (isReturning() && m_saleWasRunning) || GeneralStoreSaleManager::instance().IsActive();
}

bool GeneralStoreSalePopup::hasSaleEnded() const
{
    return m_saleWasRunning && Clock::isReady()
        && GeneralStoreSaleManager::instance().timeRemaining() <= TimeSpan::ZERO;
}

void GeneralStoreSalePopup::OnUpdate()
{
    // Inside a season the clock shows the season's bonus, and the sale that the popup announces may end first.
    if (m_countdown->hasRunOut() || hasSaleEnded())
        return OnClick("CloseButton");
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
