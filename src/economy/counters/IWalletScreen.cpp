/*
 * Passes the arrivals of flying coins and hearts on to the top bar's counters, and does nothing
 * where a counter is missing. Coins are counted up first, whereas hearts go straight back to
 * following the profile.
 */
#include "economy/counters/IWalletScreen.h"

#include "economy/counters/CoinCounter.h"
#include "economy/counters/LivesCoinsCounterBridge.h"
#include "economy/counters/LivesCounter.h"
#include "profile/records/Reward.h"

namespace rummage {

void IWalletScreen::OnCoinSpark()
{
    if (CoinCounter* counter = coinCounter())
        counter->PlayFeedback(true);
}

void IWalletScreen::OnCoinFeedbackOnly()
{
    if (CoinCounter* counter = coinCounter())
        counter->PlayFeedback(false);
}

void IWalletScreen::OnFirstCoinReachedWallet(const Reward& coinsReward)
{
    // Automatic updating resumes only when the count has ended, since its refresh replaces the
    // counted number with the one from the profile.
    if (CoinCounter* counter = coinCounter())
        counter->AnimateCounting(
            coinsReward.amount, {counter, [] { LivesCoinsCounterBridge::SetCoinCounterAutoUpdate(true); }});
}

void IWalletScreen::OnHeartSpark()
{
    if (LivesCounter* counter = livesCounter())
        counter->PlayFeedback();
}

void IWalletScreen::OnHeartReachedWallet()
{
    if (LivesCounter* counter = livesCounter())
        counter->setAutoUpdate(true);
}

} // namespace rummage
