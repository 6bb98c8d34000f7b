// Reaches the main screen's counters from anywhere. Without a main screen, each answers null or does nothing.
#pragma once

#include "engine/core/Ref.h"

namespace rummage {

class CoinCounter;
class IWalletScreen;
class LivesCounter;

namespace LivesCoinsCounterBridge {

/// The main screen calls it once its counters are bound; it holds for as long as `owner` lives.
void setMainScreen(const Owner& owner, IWalletScreen& screen);
IWalletScreen* mainScreen();

CoinCounter* TopBarCoinCounter();
LivesCounter* TopBarLivesCounter();
CoinCounter* StoreCoinCounter();

/// For the top bar's coin counter and the store's.
void SetCoinCounterAutoUpdate(bool autoUpdate);
void SetLivesCounterAutoUpdate(bool autoUpdate);
/// Swaps the top bar for the store's coin counter, or back.
void ShowStoreCounter(bool show);

} // namespace LivesCoinsCounterBridge

} // namespace rummage
