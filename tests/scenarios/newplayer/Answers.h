// What a new player who takes every offer does at the windows that ask more of them than a way out: they claim the
// daily bonus's day, start each event that a start popup offers and play its screen as far as it pays (the juice
// bar's orders, the shuffle's cards, the pearl board's prizes), join a team when invited and open its chests. Each
// window is answered once a visit home.
#pragma once

#include "app/windows/ScreenManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Display.h"
#include "engine/ui/pointer/Input.h"
#include "features/album/shuffle/CardsShuffleManager.h"
#include "features/album/shuffle/CardsShuffleScreen.h"
#include "features/events/challenges/dailybonus/DailyBonusPopup.h"
#include "features/events/challenges/dailybonus/DailyBonusPopupElement.h"
#include "features/events/challenges/pearl/PearlChallengeRedesignManager.h"
#include "features/events/orders/juicebar/JuiceBarManager.h"
#include "features/events/orders/juicebar/JuiceBarScreen.h"
#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "features/teamchest/TeamChestManager.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/sale/TeamsSaleManager.h"
#include "profile/Profile.h"
#include "profile/album/ProfileCardsShuffle.h"
#include "profile/events/ProfileChallenges.h"
#include "profile/events/ProfileRaces.h"
#include "profile/social/ProfileTeams.h"
#include "tests/driver/Steps.h"

#include <fmt/core.h>

#include <functional>
#include <string>

namespace rummage::Answers {

/// A tap in the middle of the screen, which a reward overlay or a tutorial's step takes as "go on".
inline void TapMiddle(Driver& game)
{
    game.TapAt({270, 585});
}

/// Today's cell, once it invites a tap; the claim is paid at the tap, or by the chest that follows it.
inline void ClaimDailyBonus(Driver& game)
{
    const auto today = []() -> DailyBonusPopupElement* {
        const auto* popup = Scene::instance().root().GetInChildren<DailyBonusPopup>();
        if (!popup)
            return nullptr;
        for (DailyBonusPopupElement* cell : popup->object().GetAllInChildren<DailyBonusPopupElement>()) {
            if (cell->state() == DailyBonusPopupElement::State::CURRENT_IDLE)
                return cell;
        }
        return nullptr;
    };
    const auto isPaid = [] {
        const auto* popup = Scene::instance().root().GetInChildren<DailyBonusPopup>();
        return !popup || popup->state() == DailyBonusPopup::State::DONE;
    };
    try {
        game.WaitFor(
            "today's cell", [&] { return today() != nullptr; }, 4);
    } catch (const DriverError&) {
        return; // today's bonus was claimed in an earlier visit
    }
    game.Wait(0.5f);
    game.Tap(today()->object().name());
    game.WaitFor("the claim", [&] {
        if (game.IsVisible("RewardOverlayDailyBonusChest"))
            TapMiddle(game);
        return isPaid();
    });
}

/// The first-try challenge's screen, through its matchmaking and its rules on a first visit.
inline void StartFirstTryChallenge(Driver& game)
{
    TapWhenThere(game, "StartButton");
    game.WaitFor("the path", [&] {
        if (game.top() == FirstTryChallengeManager::SCREEN_NAME)
            TapMiddle(game);
        return FirstTryChallengeManager::entry().isTutorialShown && game.top() != FirstTryChallengeManager::SCREEN_NAME;
    });
}

/// The no-loss race with the lives that its start brings, which are a claim of their own. A race that has begun
/// shows the popup as its information, and its button goes on to the race or back home.
inline void StartNoLossRace(Driver& game)
{
    game.Wait(0.5f);
    if (!game.CanTap("StartLivesButton")) {
        TapWhenThere(game, "StartButton");
        game.WaitFor("the popup to close", [&] { return game.top() != "noLossRaceStart"; });
        return;
    }
    game.Tap("StartLivesButton");
    game.WaitFor("the race", [&] {
        TapMiddle(game);
        return game.top() == "noLossRace";
    });
}

inline JuiceBarScreen* JuiceBar()
{
    return dynamic_cast<JuiceBarScreen*>(ScreenManager::instance().GetCurrentScreen());
}

/// The juice bar at rest, past its tutorial's steps and the overlay of a prize.
inline void SettleOnJuiceBar(Driver& game)
{
    game.WaitFor("the juice bar at rest", [&] {
        if (game.CanTap("JuiceBarTutorialOverlayA/SkipButton"))
            game.Tap("JuiceBarTutorialOverlayA/SkipButton");
        else if (game.CanTap("RewardOverlayContainer/RewardOverlayJuiceBar"))
            game.Tap("RewardOverlayContainer/RewardOverlayJuiceBar");
        return JuiceBar() && JuiceBar()->state() == JuiceBarScreen::State::IDLE;
    });
}

/// Blends every order whose fruits are held, each by a tap on its card.
inline void BlendOrders(Driver& game)
{
    SettleOnJuiceBar(game);
    const JuiceBarManager& bar = JuiceBarManager::instance();
    for (int slot = 0; slot < JuiceBarManager::ORDERS_AMOUNT; ++slot) {
        if (!bar.CanCompleteOrder(slot))
            continue;
        const int completed = JuiceBarManager::entry().ordersCompleted;
        TapWhenThere(game, fmt::format("MissionCard0{}/AddButton", slot + 1));
        game.WaitFor("the blend", [&] { return JuiceBarManager::entry().ordersCompleted > completed; });
        SettleOnJuiceBar(game);
        slot = -1; // a blend deals a new order, which may be filled already
    }
}

/// The juice bar, whose first order is the tutorial's and comes with its fruits.
inline void StartJuiceBar(Driver& game)
{
    TapWhenThere(game, "StartButton");
    BlendOrders(game);
}

inline CardsShuffleScreen* Shuffle()
{
    return dynamic_cast<CardsShuffleScreen*>(ScreenManager::instance().GetCurrentScreen());
}

/// A run of the shuffle from its intro: the first is its tutorial's, with two safe steps, the poison on the third
/// and a free continue, and a fourth card before the collect; a later run takes the first step, which never
/// poisons, and collects.
inline void PlayCardsShuffle(Driver& game)
{
    using State = CardsShuffleScreen::State;
    const auto isIn
        = [](State state) { return Shuffle() && Shuffle()->state() == state && Shuffle()->IsInputEnabled(); };
    const auto waitFor = [&](State state) { game.WaitFor("the shuffle's state", [&] { return isIn(state); }); };
    const auto pick = [&](int card) {
        game.Tap(fmt::format("GameplayCard{}", card));
        game.WaitFor("the pick", [&] { return isIn(State::IDLE_POISON) || isIn(State::IDLE_GAMEPLAY_CARDS_READY); });
    };
    waitFor(State::IDLE_INTRO);
    if (!game.CanTap("PlayButton"))
        return; // the next run waits for its hour
    const bool isTutorial = CardsShuffleManager::entry().isInTutorial();
    game.Tap("PlayButton");
    waitFor(State::IDLE_GAMEPLAY_CARDS_READY);
    if (isTutorial) {
        for (const int card : {2, 3, 4})
            pick(card);
        TapWhenThere(game, "ContinueButton");
        waitFor(State::IDLE_GAMEPLAY_CARDS_READY);
    }
    pick(1);
    TapWhenThere(game, "CollectButton");
    game.Until("cardsShuffleQuit");
    TapWhenThere(game, "QuitButton");
    game.WaitFor("the collect", [&] { return CardsShuffleManager::entry().rewardsCollected.empty(); });
}

/// The shuffle, from its start popup.
inline void StartCardsShuffle(Driver& game)
{
    TapWhenThere(game, "StartButton");
    game.WaitFor("the shuffle", [&] { return Shuffle() != nullptr; });
    PlayCardsShuffle(game);
}

/// Buys each card of the pearl board that the pearls pay for, first row first; the board opens on that row, and
/// its scroll tutorial takes it out of reach, so the player drags it back.
inline void BuyPearlCards(Driver& game)
{
    using Manager = PearlChallengeRedesignManager;
    game.WaitFor("the pearl board", [&] {
        if (game.CanTap("PearlChallengeTutorialOverlay/SkipButton"))
            game.Tap("PearlChallengeTutorialOverlay/SkipButton");
        return game.top() == "pearlChallengeRedesign" && !game.IsVisible("PearlChallengeTutorialOverlay");
    });
    game.Wait(2);
    for (int card = 0; card < Manager::MAX_PURCHASES; ++card) {
        const bool isAffordable = !Manager::entry().itemsPurchased[static_cast<size_t>(card)]
            && !Manager::instance().isSlotLocked(card)
            && Manager::GetSalePrice(card) <= Manager::entry().pearlsCollected;
        if (!isAffordable)
            continue;
        const std::string button = fmt::format("Card{:02}/PurchaseButton", card + 1);
        for (int drags = 0; drags < 6 && !game.CanTap(button); ++drags) {
            game.Drag({270, 900}, {270, 600});
            game.Wait(1);
        }
        const int bought = Manager::instance().purchasedCount();
        // A tap while the last purchase still plays is not taken.
        game.WaitFor("the card", [&] {
            if (game.CanTap(button))
                game.Tap(button);
            game.Wait(0.5f);
            return Manager::instance().purchasedCount() > bought;
        });
        game.Wait(1.5f);
    }
}

/// The pearl board, from its start popup.
inline void StartPearlChallenge(Driver& game)
{
    TapWhenThere(game, "ButtonPlay");
    BuyPearlCards(game);
}

/// Joins the first team that the teams tab lists and that lets them in at once, naming themselves on the way.
inline void JoinATeam(Driver& game)
{
    TapWhenThere(game, "JoinButton");
    for (int row = 0; TeamsManager::teamId() == 0; ++row) {
        game.WaitFor("the teams", [&] { return game.CanTap("RowButton"); });
        const std::vector<Object*> rows = game.FindVisible("RowButton");
        // The list is drawn top first, so the topmost rows come last.
        Object* team = rows.at(rows.size() - 1 - static_cast<size_t>(row) % rows.size());
        game.TapAt(Display::CanvasToPixel(*Input::ReachablePoint(*team)));
        game.Until("teamsInfo");
        if (!game.CanTap("ButtonJoin")) {
            TapWhenThere(game, "CloseButton");
            continue;
        }
        game.Tap("ButtonJoin");
        game.WaitFor("a place in the team", [&] {
            if (game.top() == "nickname" && game.CanTap("NicknameInput")) {
                game.Tap("NicknameInput");
                game.Type("Sunny Otter");
                game.Tap("ConfirmButton");
            }
            return TeamsManager::teamId() != 0;
        });
    }
    // What the join brings, such as an achievement, is the join's and not the level's.
    game.Home();
}

/// The team chest's screen, through its tutorial and every chest or gift that it opens, and out again.
inline void TakeTeamChests(Driver& game)
{
    game.WaitFor("the team chest at rest", [&] {
        if ((game.IsVisible("TapToOpen") || game.IsVisible("TapToClaim")) && game.CanTap("Background"))
            game.Tap("Background");
        else if (game.CanTap("SkipButton"))
            game.Tap("SkipButton");
        return game.top() != "teamsChest"
            || (game.CanTap("CloseButton") && Profile::instance().teams().showedTeamChestTutorial);
    });
    if (game.top() == "teamsChest")
        game.Tap("CloseButton");
}

/// The week's team chest, from the popup that announces it.
inline void StartTeamChest(Driver& game)
{
    TapWhenThere(game, "StartButton");
    game.WaitFor("the team chest", [&] { return game.top() == "teamsChest"; });
    TakeTeamChests(game);
}

/// The teams sale's first offer that is still for sale, bought through the store's sheet; the popup stays open.
inline void BuyTeamsSaleOffer(Driver& game)
{
    static constexpr std::string_view CARDS[] = {"BronzeOfferCard", "SilverOfferCard", "GoldOfferCard"};
    const TeamsSaleManager& sale = TeamsSaleManager::instance();
    int offer = 0;
    while (offer < TeamsSaleManager::MAX_SALES && !sale.isOfferAvailable(offer))
        ++offer;
    if (offer == TeamsSaleManager::MAX_SALES)
        return;
    TapWhenThere(game, fmt::format("{}/PurchaseButton", CARDS[offer]));
    // The sheet takes no tap while it slides in.
    game.Wait(1);
    TapWhenThere(game, "TestStoreSheet/BuyButton");
    game.WaitFor("the purchase", [&] { return !sale.isOfferAvailable(offer); });
}

/// The week's team chest from its home button, which a player in a team taps once it shows unlocked: a player who
/// joined in this run is not shown its start popup, and its boards bring keys only once the chest has been seen.
/// True when it was visited.
inline bool MeetTeamChest(Driver& game)
{
    const TeamChestManager* chest = TeamChestManager::existing();
    if (!chest || !chest->isUnlocked() || !chest->IsTeamChestActive() || TeamsManager::teamId() == 0
        || Profile::instance().teams().showedPopupForThisTeamChestEvent)
        return false;
    game.Home();
    TapWhenThere(game, "TeamsChestButton");
    game.WaitFor("the team chest", [&] { return game.top() == "teamsChest"; });
    TakeTeamChests(game);
    game.Home();
    return true;
}

/// A window that the player answers, by the id that is on top, with what they do there.
struct Answer {
    std::string_view window;
    void (*act)(Driver&);
};

inline constexpr Answer ANSWERS[] = {
    {"dailyBonus", ClaimDailyBonus},
    {"firstTryChallengeStart", StartFirstTryChallenge},
    {"noLossRaceStart", StartNoLossRace},
    {"juiceBarStartPopup", StartJuiceBar},
    {"juiceBarScreen", BlendOrders},
    {"cardsShuffleStart", StartCardsShuffle},
    {"pearlChallengeRedesignStart", StartPearlChallenge},
    {"pearlChallengeRedesign", BuyPearlCards},
    {"teamsJoin", JoinATeam},
    {"teamsSale", BuyTeamsSaleOffer},
    {"teamChestStarted", StartTeamChest},
    {"teamsChest", TakeTeamChests},
};

/// Home by taps, as Driver::Home, stopping at each window of ANSWERS to answer it, each once; returns the windows
/// answered. `answering` is told when an answer begins and when it ends.
inline std::vector<std::string_view> ComeHome(Driver& game, const std::function<void(bool)>& answering = {})
{
    std::vector<std::string_view> answered;
    const auto due = [&]() -> const Answer* {
        for (const Answer& answer : ANSWERS) {
            if (game.top() == answer.window && std::ranges::find(answered, answer.window) == answered.end())
                return &answer;
        }
        return nullptr;
    };
    for (;;) {
        game.Home([&] { return due() != nullptr; });
        const Answer* answer = due();
        if (!answer)
            return answered;
        answered.push_back(answer->window);
        if (answering)
            answering(true);
        answer->act(game);
        if (answering)
            answering(false);
    }
}

} // namespace rummage::Answers
