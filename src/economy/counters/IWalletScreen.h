// What the main screen is to rewards: the owner of the top bar and the play button that they fly to.
// It announces itself with LivesCoinsCounterBridge::setMainScreen.
#pragma once

#include "engine/core/Callback.h"

namespace rummage {

class CoinCounter;
class LivesCounter;
struct Reward;

class IWalletScreen {
public:
    // The top bar's counters and the store tab's; each may be null.
    virtual CoinCounter* coinCounter() const = 0;
    virtual LivesCounter* livesCounter() const = 0;
    virtual CoinCounter* storeCoinCounter() const = 0;
    /// Shows or hides the top bar's avatar, both counters and the settings.
    virtual void ShowTopBar(bool show) = 0;

    /// Plays the queued feedback and then calls back; with none queued, calls back at once and answers false.
    virtual bool TryToForceFeedbackSequence(Callback<> endCallback = {}) = 0;

    // Arrivals of the feedback sequence. The counters' are done here; the first of a kind sparks.
    virtual void OnCoinSpark();
    virtual void OnCoinFeedbackOnly();
    virtual void OnFirstCoinReachedWallet(const Reward& coinsReward);
    virtual void OnHeartSpark();
    virtual void OnHeartReachedWallet();
    virtual void OnPlayButtonSpark() = 0;
    virtual void OnPlayButtonFeedbackOnly() = 0;

protected:
    ~IWalletScreen() = default;
};

} // namespace rummage
