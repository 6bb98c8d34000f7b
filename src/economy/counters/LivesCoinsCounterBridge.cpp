/*
 * Holds the current main screen together with its owner and looks the counters up through it on
 * each call, so no counter pointer is kept here. Access goes through mainScreen, which answers
 * null once the owner is gone.
 */
#include "economy/counters/LivesCoinsCounterBridge.h"

#include "economy/counters/CoinCounter.h"
#include "economy/counters/IWalletScreen.h"
#include "economy/counters/LivesCounter.h"
#include "engine/core/PerRun.h"

namespace rummage::LivesCoinsCounterBridge {
namespace {

struct Attached {
    Owner owner;
    IWalletScreen* screen = nullptr;
};

PerRun<Attached> s_attached;

} // namespace

// A later call replaces the earlier screen. The screen is kept as a bare pointer, so it must live
// at least as long as `owner`.
void setMainScreen(const Owner& owner, IWalletScreen& screen)
{
    *s_attached = {owner, &screen};
}

IWalletScreen* mainScreen()
{
    return s_attached->owner.isAlive() ? s_attached->screen : nullptr;
}

CoinCounter* TopBarCoinCounter()
{
    return mainScreen() ? mainScreen()->coinCounter() : nullptr;
}

LivesCounter* TopBarLivesCounter()
{
    return mainScreen() ? mainScreen()->livesCounter() : nullptr;
}

CoinCounter* StoreCoinCounter()
{
    return mainScreen() ? mainScreen()->storeCoinCounter() : nullptr;
}

void SetCoinCounterAutoUpdate(bool autoUpdate)
{
    // Each is tested on its own, as one may be there without the other.
    for (CoinCounter* counter : {TopBarCoinCounter(), StoreCoinCounter()}) {
        if (counter)
            counter->setAutoUpdate(autoUpdate);
    }
}

void SetLivesCounterAutoUpdate(bool autoUpdate)
{
    if (LivesCounter* counter = TopBarLivesCounter())
        counter->setAutoUpdate(autoUpdate);
}

void ShowStoreCounter(bool show)
{
    if (IWalletScreen* screen = mainScreen())
        screen->ShowTopBar(!show);
    if (CoinCounter* counter = StoreCoinCounter())
        counter->setActive(show);
}

} // namespace rummage::LivesCoinsCounterBridge
