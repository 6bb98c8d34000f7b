/*
 * Connects the season pass and the level pass to the home screen, levels, the store, revives,
 * support, social features and the server reply. InstallPasses creates the two managers in the
 * scene and fills named slots in the hook registries with functions that hold references to them,
 * so each slot reads the pass's state when it is called, not when it is installed. On the home
 * screen, steps answer whether they acted, and claiming a pass's end rewards leads on to its
 * last-chance offer. The level pass is set up first, then the season missions, then the season
 * pass.
 */
#include "features/passes/PassesFeature.h"

#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "backend/server/ServerHooks.h"
#include "economy/EconomyHooks.h"
#include "economy/overlays/RewardOverlay.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "engine/values/Json.h"
#include "features/passes/common/PassBanner.h"
#include "features/passes/common/PassRewardCard.h"
#include "features/passes/level/LevelPassButtons.h"
#include "features/passes/level/LevelPassManager.h"
#include "features/passes/level/LevelPassOffers.h"
#include "features/passes/level/LevelPassRewardCard.h"
#include "features/passes/level/LevelPassScreen.h"
#include "features/passes/missions/SeasonPassMissionsFeature.h"
#include "features/passes/season/SeasonPassButtons.h"
#include "features/passes/season/SeasonPassCards.h"
#include "features/passes/season/SeasonPassChatGift.h"
#include "features/passes/season/SeasonPassManager.h"
#include "features/passes/season/SeasonPassOffers.h"
#include "features/passes/season/SeasonPassScreen.h"
#include "features/passes/season/SeasonPassSkin.h"
#include "features/passes/season/TeamChatSeasonPassElement.h"
#include "features/services/support/SupportHooks.h"
#include "features/teams/TeamsManager.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/complete/GenericLevelCompleteCounter.h"
#include "gameflow/complete/LevelCompleteHooks.h"
#include "gameflow/lostitems/LostItemsHooks.h"
#include "gameflow/revive/ReviveHooks.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "profile/Profile.h"
#include "profile/purchases/ProfilePurchases.h"
#include "social/SocialHooks.h"
#include "store/StoreHooks.h"

namespace rummage {
namespace {

// Adds nothing to the analytics while the pass is not active. With the secret bonus active and
// premium owned, the tier runs on past the regular ones: after 2 completed bonuses it is
// TIERS_AMOUNT + 2. Otherwise it is the current tier's index.
void AddMissionTier(const SeasonPassManager& pass, Json& parameters)
{
    if (!pass.isPassActive())
        return;
    const bool isBonus = pass.IsSecretBonusActive() && pass.HasPremiumPass();
    parameters.Set("missionTier",
        isBonus ? SeasonPassManager::TIERS_AMOUNT + pass.GetCompletedSecretBonusesCount() : pass.CurrentTierIndex());
}

// The buttons are refreshed however the popup closes, since its result is ignored; a purchase made
// in it can change which buttons belong on the panel.
void ShowOffer(HomePanel& panel, std::string_view popup)
{
    PopupManager::instance().Show(
        popup, {&panel, [&panel](bool, const Params&) { panel.RefreshButtons(); }}, {{"isFromLastChance", true}});
}

/// Shows what a pass left unclaimed; the overlay's claim marks and grants it in one save.
void ShowEndRewards(HomePanel& panel, std::vector<Reward> rewards, std::string_view rewardName, std::string_view title,
    std::function<void()> claim)
{
    // The overlay is only visual, so the grant depends on the claim callback running. The reward
    // name must be the one under which the pass fills rewardsClaimed, because that slot holds what
    // happens after the claim.
    panel.PlayRewardOverlay(RewardOverlay::GENERIC, std::move(rewards),
        {.rewardName = std::string(rewardName),
            .endCallback = {&panel, [&panel](const std::string& type) { panel.OnClaimRewardsEnded(type); }},
            .titleText = StringManager::GetString(title),
            .onlyVisual = true,
            .afterClaimCallback = {&panel, std::move(claim)}});
}

void MoveToScreen(HomePanel& panel, std::string_view uiName, std::string_view move)
{
    panel.ReportInteraction("forceScreen", uiName);
    panel.MoveToScreen(move);
}

// The season pass

StepAnswer ShowSeasonEndRewards(SeasonPassManager& season, HomePanel& panel)
{
    // False tells the home screen that this step had nothing to show.
    if (!season.ShouldShowRewardedOverleyOnFinish())
        return false;
    // The rewards are collected for display now, while the claim itself runs later, from the
    // overlay's callback.
    ShowEndRewards(panel, season.GetUnclaimedRewards(), SeasonPassManager::REWARD_NAME, "seasonPassScreenTitle",
        [&season] { season.ClaimEndOfSeasonRewards(); });
    return true;
}

// The offer step for a season that is ending. HandleLastChanceStartedPopup is asked second, so it
// does not run while the end flow is inactive; once it runs, its answer alone decides whether the
// offer opens.
StepAnswer OfferSeasonLastChance(SeasonPassManager& season, HomePanel& panel)
{
    if (!season.IsPassEndRewardFlowActive() || !season.HandleLastChanceStartedPopup())
        return false;
    ShowOffer(panel, "seasonPassSaleLastChancePopup");
    return true;
}

StepAnswer OpenSeasonStart(SeasonPassManager& season, HomePanel& panel)
{
    // The offline check comes first, so HandleSeasonStartPopup is not called for a season that is
    // offline.
    if (season.status() == SeasonPassStatus::OFFLINE || !season.HandleSeasonStartPopup())
        return false;
    panel.ReportInteraction("forcePopup", "SeasonStartPopup");
    SoundEffectManager::Play("seasonPassIn");
    // The profile is saved whichever way the popup closes, but only its "SeasonPassButton" leads
    // on to the pass screen. The save comes before the move, so it does not depend on the screen
    // change.
    const auto closed = [&panel](bool, const Params& result) {
        Profile::Save();
        if (result.Get<std::string>("buttonName") == "SeasonPassButton")
            MoveToScreen(panel, "SeasonPass", "seasonPass");
    };
    PopupManager::instance().Show("seasonStartPopup", {&panel, closed});
    return true;
}

// Takes the player to the pass screen when the manager asks for it. MoveToScreen reports the
// forced move before making it.
StepAnswer MoveToSeasonScreen(SeasonPassManager& season, HomePanel& panel)
{
    if (season.status() == SeasonPassStatus::OFFLINE || !season.HandleMoveToScreen())
        return false;
    MoveToScreen(panel, "SeasonPass", "seasonPass");
    return true;
}

void FillSeasonSlots(SeasonPassManager& season)
{
    HomeHooks::buttons.Fill("seasonPass", {"SeasonPassButton", PLACEMENT::BOTTOM, "SEASON_PASS"});
    HomeHooks::buttons.Fill(
        "seasonPassLastChance", {"SeasonPassLastChanceButton", PLACEMENT::RIGHT, "SEASON_PASS_LAST_CHANCE"});
    HomeHooks::screenMoves.Fill("seasonPass", {.screen = "seasonPassScreen"});
    HomeHooks::autoPopups.Fill("seasonPassRewards", season, ShowSeasonEndRewards);
    HomeHooks::autoPopups.Fill("seasonPassLastChance", season, OfferSeasonLastChance);
    HomeHooks::autoPopups.Fill("seasonPassStart", season, OpenSeasonStart);
    HomeHooks::autoPopups.Fill("seasonPass", season, MoveToSeasonScreen);
    // This slot gets a const pass and only asks whether a move is coming; the move itself is left
    // to MoveToSeasonScreen, which uses the Handle call.
    HomeHooks::pendingPopups.Fill(
        "seasonPass", season, [](const SeasonPassManager& pass, HomePanel&) { return pass.IsGoingToMoveToScreen(); });
    // Runs after the season's end rewards are claimed: the buttons are brought up to date first,
    // then the last-chance offer opens if it is due. This is how the offer follows the overlay
    // without a second pass through the automatic popups.
    HomeHooks::rewardsClaimed.Fill("seasonPass", {SeasonPassManager::REWARD_NAME, [&season](HomePanel& panel) {
                                                      panel.RefreshButtons();
                                                      if (season.HandleLastChanceStartedPopup())
                                                          ShowOffer(panel, "seasonPassSaleLastChancePopup");
                                                  }});
}

// The level pass

bool IsLevelPassOver(const LevelPassManager& levels)
{
    // Any one of three signs is enough: the end reward flow, the last chance, or the state that
    // shows the reward.
    const LevelPassStatus status = levels.status();
    return levels.IsPassEndRewardFlowActive() || status == LevelPassStatus::LAST_CHANCE
        || status == LevelPassStatus::SHOW_REWARD;
}

void ShowLevelPassEndRewards(LevelPassManager& levels, HomePanel& panel)
{
    ShowEndRewards(panel, levels.GetUnclaimedRewards(), LevelPassManager::REWARD_NAME, "levelPassScreenTitle",
        [&levels] { levels.ClaimEndOfPassRewards(); });
}

// Gives the home intro an item only when the level pass is over. Whether there is an overlay to
// show is decided when the item starts, not when it is built, so a claim made in between is
// respected.
std::optional<AnimationItem> LevelPassIntroReward(LevelPassManager& levels, HomePanel& panel)
{
    if (!IsLevelPassOver(levels))
        return std::nullopt;
    return AnimationItem{.OnStart = [&levels, &panel] {
        // With no overlay to show, the end of the claim is reported at once. It is the same call
        // that the overlay's end callback makes, so what follows the claim runs in both cases.
        if (levels.IsNeedToShowRewardOverlay())
            ShowLevelPassEndRewards(levels, panel);
        else
            panel.OnClaimRewardsEnded(std::string(LevelPassManager::REWARD_NAME));
    }};
}

StepAnswer MoveToLevelPassScreen(LevelPassManager& levels, HomePanel& panel)
{
    // As with the season, an offline pass is ruled out before HandleMoveToScreen is called.
    if (levels.status() == LevelPassStatus::OFFLINE || !levels.HandleMoveToScreen())
        return false;
    MoveToScreen(panel, "LevelPass", "levelPass");
    return true;
}

// Ends the level pass in two stages, rewards before the offer, and shows at most one of them in a
// call.
StepAnswer EndLevelPass(LevelPassManager& levels, HomePanel& panel)
{
    if (!levels.IsGoingToShowLastChancePopup())
        return false;
    if (levels.IsNeedToShowRewardOverlay()) {
        // The offer is not opened here as well: the rewardsClaimed slot opens it once this claim
        // has ended.
        ShowLevelPassEndRewards(levels, panel);
        return true;
    }
    if (levels.HandleLastChanceStartedPopup()) {
        ShowOffer(panel, "levelPassSaleLastChancePopup");
        return true;
    }
    // The last chance was due, yet neither the overlay nor the offer opened. This differs from the
    // false above, which stands for no last chance being due.
    return StepAnswer::ACTED_WITHOUT_LIKE_US_SKIP;
}

void FillLevelPassSlots(LevelPassManager& levels)
{
    HomeHooks::buttons.Fill("levelPass", {"LevelPassButton", PLACEMENT::RIGHT, "LEVEL_PASS"});
    HomeHooks::buttons.Fill(
        "levelPassLastChance", {"LevelPassLastChanceButton", PLACEMENT::RIGHT, "LEVEL_PASS_LAST_CHANCE"});
    HomeHooks::screenMoves.Fill("levelPass", {.screen = "levelPassScreen"});
    // The end rewards can be reached from two places, this intro slot and the EndLevelPass step;
    // both ask IsNeedToShowRewardOverlay before showing the overlay.
    HomeHooks::introRewards.Fill("levelPass", levels, LevelPassIntroReward);
    HomeHooks::autoPopups.Fill("levelPass", levels, MoveToLevelPassScreen);
    HomeHooks::autoPopups.Fill("levelPassLastChance", levels, EndLevelPass);
    HomeHooks::pendingPopups.Fill(
        "levelPass", levels, [](const LevelPassManager& pass, HomePanel&) { return pass.IsGoingToMoveToScreen(); });
    // Uses the same question that opens EndLevelPass, so the popup announced as pending and the
    // step that shows it agree.
    HomeHooks::pendingPopups.Fill("levelPassLastChance", levels,
        [](const LevelPassManager& pass, HomePanel&) { return pass.IsGoingToShowLastChancePopup(); });
    // The second stage of EndLevelPass: when the claim has ended, the offer opens if the manager
    // says that it is due.
    HomeHooks::rewardsClaimed.Fill("levelPass", {LevelPassManager::REWARD_NAME, [&levels](HomePanel& panel) {
                                                     panel.RefreshButtons();
                                                     if (levels.HandleLastChanceStartedPopup())
                                                         ShowOffer(panel, "levelPassSaleLastChancePopup");
                                                 }});
}

// Both passes in levels

void FillLevelSlots(SeasonPassManager& season, LevelPassManager& levels)
{
    // The level pass takes part only in standard levels and only while ACTIVE; the season pass
    // below takes part in every mode while it is active.
    GameScreenHooks::startedFeatures.Fill("levelPass", levels, [](const LevelPassManager& pass, Level& level) {
        return pass.status() == LevelPassStatus::ACTIVE && level.mode() == Level::Mode::STANDARD;
    });
    GameScreenHooks::startedFeatures.Fill(
        "seasonPass", season, [](const SeasonPassManager& pass, Level&) { return pass.isPassActive(); });
    // A level won with the pass earns 1, anything else 0. The name given to WasWonWith matches the
    // startedFeatures slot above, so the two must change together.
    GameScreenHooks::earnings.Fill("levelPass",
        {{"levelPassLevels", [](const LevelOutcome& outcome) { return outcome.WasWonWith("levelPass") ? 1 : 0; }}});
    // What missions granted meanwhile flies into the button too.
    GameScreenHooks::earnings.Fill("seasonPass",
        {{"seasonPassTokens", [&season](const LevelOutcome&) { return season.GetAndResetCollectedNowTokens(); }}});
    // Shows the tokens that the level gives on the completion screen. False means that no counter
    // was shown, which is the case when the amount is 0 or less.
    LevelCompleteHooks::counters.Fill("seasonPass", [&season](const Level&, GenericLevelCompleteCounter& counter) {
        const int tokens = season.LevelCompletionTokens();
        if (tokens <= 0)
            return false;
        counter.Show(SeasonPassSkin::Picture("ScreenProgressionIcon"), tokens);
        return true;
    });
    // The loss side of the counter above: the same token amount and picture are listed as what the
    // player would lose, and nothing is listed when there are no tokens.
    LostItemsHooks::items.Fill("seasonPass", [&season]() -> std::optional<LostItem> {
        const int tokens = season.LevelCompletionTokens();
        if (tokens <= 0)
            return std::nullopt;
        return LostItem{.type = LostItemsType::SEASON_PASS_ITEM,
            .picture = SeasonPassSkin::Picture("ScreenProgressionIcon"),
            .amount = tokens};
    });
}

// Both passes in the sale carousels

PassBanner::Description SeasonBanner(SeasonPassManager& season)
{
    // Every field but the name is a function, so a banner follows the season as it changes. They
    // hold a reference to the manager, which must outlive the banners made from this description.
    return {.name = "SeasonPass",
        .productId = [&season] { return season.GetProductId(); },
        .context = [&season] { return season.AsEngineAnalytics(false); },
        .timeLeft = [&season] { return season.timeRemaining(); },
        .isActive = [&season] { return season.status() == SeasonPassStatus::ACTIVE && !season.HasPremiumPass(); }};
}

PassBanner::Description LevelPassBanner(LevelPassManager& levels)
{
    return {.name = "LevelPass",
        .productId = [&levels] { return levels.GetProductIdByHabitGroup(); },
        .context = [&levels] { return levels.AsEngineAnalytics(false); },
        .timeLeft = [&levels] { return levels.timeRemaining(); },
        .isActive =
            [&levels] {
                const LevelPassStatus status = levels.status();
                // Unlike the season, the level pass is also on sale while OFFLINE. Owning premium
                // ends the offer in either state.
                return (status == LevelPassStatus::ACTIVE || status == LevelPassStatus::OFFLINE)
                    && !levels.HasPremiumPass();
            }};
}

// One earlier purchase of any product makes the player a payer. The slots ask again on each call,
// so a first purchase changes the order the next time the pages are gathered.
bool HasBoughtAnything()
{
    return !Profile::instance().previousPurchases().purchases.empty();
}

void FillSaleSlots(SeasonPassManager& season, LevelPassManager& levels)
{
    // The slots below copy this description, so they do not depend on the local variable after the
    // function returns.
    const PassBanner::Description seasonBanner = SeasonBanner(season);
    // Payers see the season's page near the front, the others after the level pass's.
    SaleElements::sources.Fill("seasonPassForPayers", [seasonBanner](SalePlace place) {
        // This slot and the next test opposite conditions, so the season's page appears in at most
        // one of them and is never doubled. Changing one test without the other would show it
        // twice or not at all.
        return HasBoughtAnything() ? PassBanner::ElementsOf(seasonBanner, place) : std::vector<SaleElement>{};
    });
    SaleElements::sources.Fill("seasonPass", [seasonBanner](SalePlace place) {
        return HasBoughtAnything() ? std::vector<SaleElement>{} : PassBanner::ElementsOf(seasonBanner, place);
    });
    const PassBanner::Description levelBanner = LevelPassBanner(levels);
    SaleElements::sources.Fill(
        "levelPass", [levelBanner](SalePlace place) { return PassBanner::ElementsOf(levelBanner, place); });
    // Whether a banner stands depends on the pass's status, so the carousels must be rebuilt when
    // either status changes.
    SaleElements::RefreshOn(season.OnStatusChanged, season);
    SaleElements::RefreshOn(levels.OnStatusChanged, levels);

    const auto sellsSeason = [&season](const std::string& productId) { return season.IsSeasonPassProduct(productId); };
    const auto sellsLevelPass
        = [](const std::string& productId) { return LevelPassManager::IsLevelPassProduct(productId); };
    // The store gets the same context function as the banner, so purchases from both places carry
    // the same analytics.
    StoreHooks::offers.Fill("seasonPass", {.sells = sellsSeason, .context = seasonBanner.context});
    StoreHooks::offers.Fill("levelPass", {.sells = sellsLevelPass, .context = levelBanner.context});
    // Revive sales recognise a pass by the same product test as the store offers, each under its
    // own revive type.
    ReviveHooks::sales.Fill("seasonPass", {.reviveType = "BannerSeasonPass", .sells = sellsSeason});
    ReviveHooks::sales.Fill("levelPass", {.reviveType = "BannerLevelPass", .sells = sellsLevelPass});
}

} // namespace

// The scene holds the managers; the hooks filled here keep references to them. The order matters:
// each manager must exist before its slots are filled, and the sale and level slots need both.
void InstallPasses(Scene& scene)
{
    Components::Register<PassRewardCard, SeasonPassRewardCard, SeasonPassSecretBonusCard, SeasonPassScreen>();
    Components::Register<SeasonPassSalePopup, SeasonStartPopup, SeasonPassButton, SeasonPassLastChanceButton,
        TeamChatSeasonPassElement>();
    Components::Register<LevelPassScreen, LevelPassRewardCard, LevelPassSalePopup, LevelPassButton,
        LevelPassLastChanceButton>();

    auto& levels = scene.AddManager<LevelPassManager>();
    LevelHooks::unlocks.Fill("levelPass", levels, &LevelPassManager::TryToUnlock);
    FillLevelPassSlots(levels);
    SupportHooks::premiumPasses.Fill(
        "levelPass", levels, [](LevelPassManager& pass) { pass.OnPurchaseLevelPass(false); });
    // After support raises the player's level, the start level is worked out again before progress
    // is synced, so that the sync does not start from the old one.
    SupportHooks::levelRaised.Fill("levelPass", levels, [](LevelPassManager& pass) {
        pass.RecalculateStartLevel();
        pass.SyncProgressAfterIncreasingLevels();
    });

    // Ready before the pass, whose first season draws the missions as it starts.
    InstallSeasonPassMissions(scene);
    auto& season = scene.AddManager<SeasonPassManager>();
    LevelHooks::unlocks.Fill("seasonPass", season, &SeasonPassManager::TryToUnlock);
    LevelHooks::victoryAnalytics.Fill("seasonPass", season, AddMissionTier);
    SupportHooks::premiumPasses.Fill(
        "seasonPass", season, [](SeasonPassManager& pass) { pass.OnPurchaseSeasonPass(false); });
    EconomyHooks::extraLivesCapacity.Fill(season, &SeasonPassManager::AdditionalLivesCapacity);
    SocialHooks::premiumPass.Fill("seasonPass", season, &SeasonPassManager::IsPremiumPassActive);
    // Takes the season flag out of the teams part of the server's app-open reply and passes it to
    // the pass as a bool.
    ServerHooks::appOpenPlayer.Fill("seasonPass", season,
        [](SeasonPassManager& pass, const Json& teams) { pass.RefreshSeasonPass(teams["season_pass"].asBool()); });
    FillSeasonSlots(season);
    FillSaleSlots(season, levels);
    FillLevelSlots(season, levels);
    InstallSeasonPassChatGift();
    // A mate's gift is claimed once in a team; another team's requests start afresh.
    TeamsManager::OnLeaved.Subscribe(season, [&season] {
        // Cleared before the save, so that the save takes in the change.
        season.ClearChatGifts();
        Profile::Save();
    });
}

} // namespace rummage
