/*
 * Registers the economy's components and adds three managers to the scene: lives, rewards and
 * feedback. The analytics parameter is filled in between, because it reads from the lives manager
 * just made.
 */
#include "economy/EconomyModule.h"

#include "analytics/AnalyticsHooks.h"
#include "economy/counters/CoinCounter.h"
#include "economy/counters/LivesCounter.h"
#include "economy/lives/LivesManager.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/overlays/FeedbackSequenceOverlay.h"
#include "economy/overlays/RewardOverlay.h"
#include "economy/overlays/RewardReceiveFeedback.h"
#include "economy/rewards/RewardElement.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardRow.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"

namespace rummage {

void InstallEconomy(Scene& scene)
{
    Components::Register<CoinCounter, LivesCounter, RewardElement, RewardRow, TooltipRewards, RewardOverlay,
        FeedbackSequenceOverlay, RewardReceiveFeedback>();
    auto& lives = scene.AddManager<LivesManager>();
    // The lambda holds the manager by reference and sums the bank when it is called, so the
    // manager must live for as long as this parameter is read.
    AnalyticsHooks::parameters.Fill(
        "lives", {{"userLivesBankBalance", [&lives] { return Json(lives.livesBankBalance()); }}});
    scene.AddManager<RewardManager>();
    scene.AddManager<FeedbackManager>();
}

} // namespace rummage
