// Everything by which a feature appears on the home screen. Each list is one of the screen's fixed orders, written out
// whole; a feature fills its slots when it is installed, and reaches back through HomePanel's public operations.
//
//     HomeHooks::buttons.Fill("winStreak", {"WinStreakButton", PLACEMENT::LEFT, "WIN_STREAK"});
//     HomeHooks::screenMoves.Fill("winStreak", {.screen = "winStreakScreen"});
//     HomeHooks::pendingPopups.Fill("winStreak", streak, IsDue);   // bool IsDue(const TournamentManager&, HomePanel&)
//     HomeHooks::autoPopups.Fill("winStreak", streak, OpenIfDue);  // bool OpenIfDue(TournamentManager&, HomePanel&)
#pragma once

#include "app/windows/Params.h"
#include "base/SlotList.h"
#include "engine/core/Ref.h"
#include "home/AnimationItem.h"
#include "home/buttons/ButtonsPriority.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rummage {

class HomePanel;
class LivesCounter;
class Object;
class Panel;

/// What a step of the automatic chain answers. A plain bool will do: true has acted, false has passed.
struct StepAnswer {
    enum Kind {
        PASSED,
        ACTED,
        ACTED_WITHOUT_LIKE_US_SKIP,
        /// Of an unskippable step only: nothing was shown, and this pass goes on at "nickname".
        SKIPS_TO_NICKNAME
    };

    StepAnswer(Kind answer = PASSED) : kind(answer) { }
    StepAnswer(bool acted) : kind(acted ? ACTED : PASSED) { }
    explicit operator bool() const { return kind != PASSED; }

    Kind kind;
};

/// Where HomePanel::MoveToScreen leads.
struct ScreenMove {
    std::string screen{};
    /// Optional: names the screen at the move, for a feature whose screen changes with its event. Else `screen`.
    std::function<std::string()> currentScreen{};
    bool resetsNavigation = true;
    bool hidesBanner = true;
    /// Whether the display is covered first. The screen then has to uncover it: Fader::FadeIn.
    bool fades = true;
    /// Optional; runs just before the screen opens. False calls the move off, and the panel fades back in.
    std::function<bool()> beforeOpening{};
};

/// All that a feature says of its side button. What the button itself answers, its class on the template's root says.
struct HomeButton {
    /// With a HomePanelButtonBase on its root.
    std::string_view templateName{};
    PLACEMENT placement = PLACEMENT::LEFT;
    /// The name of its priority, such as "WIN_STREAK": see ButtonsPriority.h.
    std::string_view priority{};
};

/// A feature's panel of its own, which is no side button.
struct HomeWidget {
    /// With a HomePanelWidget on its root; made once, in the panel's place "WidgetPlace".
    std::string_view templateName{};
};

/// What a feature does after one of its rewards has been claimed through the panel.
struct ClaimFollowUp {
    /// The reward's name as the overlay gives it, such as "stars_tournament". A literal.
    std::string_view rewardName{};
    std::function<void(HomePanel&)> then{};
};

/// A request of the show parameter "show", and what meets it.
struct ShowRequest {
    /// The parameter's value, such as "renovate". A literal.
    std::string_view show{};
    std::function<void(HomePanel&)> meet{};
};

/// A tab of the main screen.
struct MainTab {
    /// Makes the panel under its page, which fills the screen behind the top and navigation bars. Init follows.
    std::function<Ref<Panel>(Object& page)> create{};
    /// Optional: what the panel is shown with.
    std::function<Params()> showParams{};
    /// Optional: whether it is the tab in view, after every swipe and move.
    std::function<void(bool isSelected)> onScrolledTo{};
    /// Optional: while it answers true the tabs cannot be swiped.
    std::function<bool()> locksSwipe{};
    /// Optional: a finger has begun to swipe the tabs, and the tabs have come to rest after it.
    std::function<void()> onSwipeStarted{};
    std::function<void()> onSwipeEnded{};
};

/// What the play button wears for an occasion.
struct PlayButtonDress {
    /// Made under the button's place "DressPlace"; its root holds the clips.
    std::string templateName{};
    /// The state that it idles in.
    std::string idleState{};
};

/// How a running sale dresses the shop's tab button. What is left empty is the general sale's.
struct StoreSaleBadge {
    /// Its template is <StoreSaleBadge color="…"/>.
    std::string templateName{};
    std::string icon{};
};

namespace HomeHooks {

// clang-format off

/// The side buttons, in the order of their making. HomeButtonOrders.h has the orders in which they are refreshed,
/// count up and are asked for gifts.
inline SlotList<HomeButton> buttons{"HomeHooks::buttons", {
    "sale", "noAds", "levelChest", "levelPass", "levelPassLastChance", "seasonPass", "seasonPassLastChance",
    "starChest", "starRise", "pearlChallenge", "communityCollection", "teamChest", "starTournament", "winStreak",
    "endlessSale", "teamsSale", "pickOneSale", "dailyBonus", "cardsShuffle", "holidayChallenge", "pictureEvent",
    "flashSale", "coloringPageEvent", "decorationEvent", "pinataParty", "noLossRace", "segmentedSale", "removeAdsSale",
    "inactivePayersSale", "generalStoreSale", "chainSale", "inviteFriends", "firstTryChallenge", "customEndlessSale",
    "warmUpChallenge", "seasonalStoreSale", "storeRV", "mixAndMatchSale", "juiceBar", "foodTruckSale", "starSale",
    "webShop", "seasonalEventSale"}};

/// The panels beside the buttons, in the order of their making.
inline SlotList<HomeWidget> widgets{"HomeHooks::widgets", {"weeklyChallenge"}};

/// The panel is being shown and has read its parameters; no button has been refreshed yet.
inline SlotList<void(HomePanel&)> shown{"HomeHooks::shown", {"dailyBonus", "holidayChallenge"}};

/// The intro's steps, asked for as it begins. One that answers none adds no step.
inline SlotList<std::optional<AnimationItem>(HomePanel&)> introAnimations{"HomeHooks::introAnimations", {
    "weeklyChallenge", "countUps", "itemPacks", "levelMilestones"}};

/// The intro is beginning, before its steps are asked for: what starts here plays beside them.
inline SlotList<void(HomePanel&)> introBegun{"HomeHooks::introBegun", {"seasonPassMissions"}};

/// While one answers true, the count-ups' step of the intro goes on.
inline SlotList<bool()> introAnimating{"HomeHooks::introAnimating", {"seasonPassMissions"}};

/// The player has swiped to the home tab, and no queued feedback plays on that swipe.
inline SlotList<void(HomePanel&)> swipedHome{"HomeHooks::swipedHome", {"teamChest"}};

/// These follow, unless HomePanel::SkipAutoPopupsOnEnter.
inline SlotList<std::optional<AnimationItem>(HomePanel&)> introRewards{"HomeHooks::introRewards", {
    "crownRush", "levelChest", "levelPass", "starChest", "warmUpChallenge", "surplusStars", "duplicateShop"}};

/// The first row of the automatic chain, which nothing holds back.
inline SlotList<StepAnswer(HomePanel&)> unskippablePopups{"HomeHooks::unskippablePopups", {
    "newItemsUpdate", "mandatoryUpdate", "suggestedUpdate", "saveProgressMismatch", "newGameVersion",
    "layoutTutorial", "pictureEventTutorial", "welcomeBack", "playPoints", "localNotification", "pushNotification",
    "deepLinkReward", "deepLinkRewardError", "deepLinkSupport", "nickname", "profileEdit", "achievements",
    "pictureEventRemainingRewards", "starRiseRemainingRewards", "showRequest"}};

/// The request of the show parameter "show" is dropped whether or not it could be met.
inline SlotList<ShowRequest> showRequests{"HomeHooks::showRequests", {
    "weeklyChallenge", "pictureEvent", "endlessSale", "seasonalEventSale"}};

/// The automatic chain, run from the top in every idle frame until a step acts. A step is asked only when it is
/// reached, and must itself remember that it has acted. A tap that another window asked for on the player's behalf
/// comes before anything that the game offers by itself.
inline SlotList<StepAnswer(HomePanel&)> autoPopups{"HomeHooks::autoPopups", {
    "unskippable", "tapRequest", "skipOnEnter", "collectionPacks", "itemPacks", "newItemsIntro",
    "webShopTransactions", "autoPreGame", "rateUs", "teamsLeagueUpdate", "birthdayWeek",
    "countdownEvent", "webShopIntroFromMain", "webShopIntroFromGame", "boostPackageOffer", "inAppPurchaseOffer",
    "inviteFriends", "dailyBonus", "flashSale", "seasonalEventSale", "generalStoreSale",
    "pickOneSale", "endlessSale", "customEndlessSale", "segmentedSale", "removeAdsSale",
    "inactivePayersSale", "teamsSale", "crossPromotion", "starTournament", "winStreak",
    "noLossRaceStart", "noLossRace", "firstTryChallengeOver", "firstTryChallengeStart", "warmUpChallenge",
    "crownRush", "weeklyChallenge", "pinataParty", "suggestSaveProgress", "communityCollectionStart",
    "communityCollection", "holidayChallengeStart", "holidayChallenge", "seasonPassRewards", "seasonPassLastChance",
    "seasonPassStart", "pictureEventStart", "pictureEvent", "seasonPass", "decorationEventStart",
    "decorationEvent", "levelPass", "levelPassLastChance", "cardsShuffleStart", "teamChestStart",
    "vip", "realWorldGift", "pearlChallengeReminder", "pearlChallengeStart", "juiceBarStart",
    "juiceBar", "teamsJoin", "superBoosterActivation", "superBoosterStart", "mixAndMatchSale",
    "teamChest", "newsletter", "outOfLives", "boosterUnlocked", "starRiseStart",
    "starRise", "foodTruckSale", "coloringPageEventStart", "coloringPageEvent", "starSaleReminder",
    "starSale", "collectionIntro", "collectionSetComplete", "collectionTierComplete", "preGameRequest",
    "collectiblesPanelRequest", "teamsPanelRequest", "chainSaleRequest", "likeUs"}};
inline const SlotsLeftEmpty autoPopupsLeftEmpty{autoPopups,
    {{"collectiblesPanelRequest", "nothing asks for the collectibles tab through the show parameters"}}};

/// Whether something automatic is due. These only look, and record nothing.
inline SlotList<bool(HomePanel&)> pendingPopups{"HomeHooks::pendingPopups", {
    "rateUs", "birthdayWeek", "countdownEvent", "likeUs", "boostPackageOffer",
    "inAppPurchaseOffer", "welcomeBack", "inviteFriends", "endlessSale", "pushNotification",
    "deepLinkReward", "deepLinkRewardError", "deepLinkSupport", "seasonalEventSale", "customEndlessSale",
    "segmentedSale", "removeAdsSale", "inactivePayersSale", "crossPromotion", "starTournament",
    "winStreak", "pinataParty", "noLossRaceStart", "noLossRace", "firstTryChallengeOver",
    "firstTryChallengeStart", "warmUpChallenge", "crownRush", "weeklyChallenge", "weeklyChallengeRequest",
    "pictureEventRequest", "endlessSaleRequest", "seasonalEventSaleRequest", "holidayChallengeStart", "holidayChallenge",
    "pictureEventStart", "pictureEvent", "pictureEventRemainingRewards", "decorationEventStart", "decorationEvent",
    "cardsShuffleStart", "vip", "realWorldGift", "teamChest", "teamChestStart",
    "pearlChallengeReminder", "pearlChallengeStart", "teamsJoin", "teamsLeagueUpdate", "superBooster",
    "mixAndMatchSale", "juiceBarStart", "juiceBar", "boosterUnlocked", "generalStoreSale",
    "flashSale", "starRise", "levelPass", "levelPassLastChance", "seasonPass"}};

/// Something automatic has been shown, or several things are about to be: the like-us prompt is to stay away.
inline Slot<void()> skipLikeUs{"HomeHooks::skipLikeUs"};

/// What a feature does once HomePanel::OnClaimRewardsEnded is told of its reward.
inline SlotList<ClaimFollowUp> rewardsClaimed{"HomeHooks::rewardsClaimed", {
    "starTournament", "pushNotification", "levelPass", "seasonPass"}};

inline SlotList<ScreenMove> screenMoves{"HomeHooks::screenMoves", {
    "gameplay", "starTournament", "winStreak", "noLossRace", "cardsShuffle", "holidayChallenge", "communityCollection",
    "pictureEvent", "seasonPass", "decorationEvent", "pinataParty", "firstTryChallenge", "inviteFriends",
    "mixAndMatchSale", "juiceBar", "teamChest", "starRise", "coloringPageEvent", "levelPass"}};

// While one of these answers true...

/// ...the feedback that was queued is not played as the panel fades in.
inline SlotList<bool()> feedbackBlockers{"HomeHooks::feedbackBlockers", {"playPoints"}};
/// ...the panel takes no input, and so runs no chain.
inline SlotList<bool()> inputBlockers{"HomeHooks::inputBlockers", {"weeklyChallenge"}};
/// ...the chain waits. What lies under HomePanel::overlayParent holds it without a slot.
inline SlotList<bool()> chainBlockers{"HomeHooks::chainBlockers", {"fullScreenAd"}};
/// ...the panel's buttons do nothing.
inline SlotList<bool()> clickBlockers{"HomeHooks::clickBlockers", {"fullScreenAd", "purchaseLoading"}};
/// ...the top and navigation bars do nothing.
inline SlotList<bool()> barBlockers{"HomeHooks::barBlockers", {"fullScreenAd", "weeklyChallenge", "collectionSets"}};

/// From left to right. A tab that nothing fills shows as locked.
inline SlotList<MainTab> tabs{"HomeHooks::tabs", {"store", "leaderboards", "home", "teams", "collectibles"}};

/// What a tab button's badge reads, such as "!" or a count; empty for none. Asked every second and on every refresh.
inline SlotList<std::string()> tabBadges{"HomeHooks::tabBadges", {
    "askLives", "notInTeam", "storeRV", "webShopGift", "newCards"}};

/// Whether the collectibles tab button shows its tutorial hand; none leaves the hand as it is. Asked every frame.
inline Slot<std::optional<bool>()> collectiblesTutorialHand{"HomeHooks::collectiblesTutorialHand"};

/// The first that answers dresses the shop's tab button. Asked like the badges.
inline SlotList<std::optional<StoreSaleBadge>()> storeSales{"HomeHooks::storeSales", {
    "seasonalStoreSale", "generalStoreSale"}};

/// A look of the level counter for a day, after a dated counter's and before the month's: the first template named
/// wins, and none passes.
inline SlotList<std::optional<std::string>()> levelCounterLooks{"HomeHooks::levelCounterLooks", {"birthdayWeek"}};

/// The first that answers dresses the play button, asked on every refresh; none leaves it plain.
inline SlotList<std::optional<PlayButtonDress>()> playButtonDresses{"HomeHooks::playButtonDresses", {"birthdayWeek"}};

/// The crowns on the play button, 0 to 4.
inline Slot<int()> crownLevel{"HomeHooks::crownLevel"};

/// A tap on the top bar's lives counter while lives are full or unlimited, or stored lives wait: opens where those are
/// spent, with `counter` as the place where claimed hearts land. False when nothing does.
inline Slot<bool(LivesCounter& counter)> storedLives{"HomeHooks::storedLives"};

/// Whether the level counter shows the super booster in place of the word "Level".
inline Slot<bool()> isSuperBoosterActive{"HomeHooks::isSuperBoosterActive"};

// clang-format on

} // namespace HomeHooks
} // namespace rummage
