/*
 * Presents a newly unlocked booster with its starting amount and, when claimed, queues that amount
 * as a reward for the main screen to play.
 */
#include "gameflow/boosters/BoosterUnlockedPopup.h"

#include "economy/counters/IWalletScreen.h"
#include "economy/counters/LivesCoinsCounterBridge.h"
#include "economy/overlays/FeedbackManager.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "gameflow/boosters/BoosterInfo.h"

namespace rummage {

void BoosterUnlockedPopup::OnShow(const Params& params)
{
    // Without the parameter, the booster from an earlier show is kept; with none, the popup's
    // contents stay untouched.
    if (params.Has("boost"))
        m_booster = BoosterInfo::Find(params.Get<std::string>("boost"));
    if (!m_booster)
        return;
    Bind<Image>("BoosterIcon")->setPicture(m_booster->picture());
    Bind<Text>("BoosterAmountText")->setText(Format("x{0}", m_booster->initialAmount()));
    Bind<Text>("BoosterName")->setText(m_booster->title());
    Bind<Text>("Description")->setText(m_booster->description());
}

void BoosterUnlockedPopup::OnButtonClicked(const std::string& name)
{
    if (name != "ClaimButton")
        return;
    // Queued before the main screen is asked to play its feedback, so that the request finds the
    // reward in the list.
    if (m_booster)
        FeedbackManager::instance().AddToFeedbackList(Reward(m_booster->rewardType, m_booster->initialAmount()));
    if (IWalletScreen* screen = LivesCoinsCounterBridge::mainScreen())
        screen->TryToForceFeedbackSequence();
    Close(true);
}

} // namespace rummage
