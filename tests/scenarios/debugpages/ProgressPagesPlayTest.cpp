/*
 * Drives the debug menu's pages by taps and typed input, then compares the toast, the page's text,
 * the managers and the profile with what the press should have done. Each test begins with
 * StartAt, which launches at a fixed date and level, and moves on with OpenPage and Back. Profile
 * and clock are shared singletons, so a test can plant a value in the profile, press a button and
 * read the outcome from the same object. Pages that jump the clock are checked with ExpectClockAt,
 * and two tests restart the game to see that the last jump was kept.
 */
#include "backend/OnlineTimeManager.h"
#include "base/Utils.h"
#include "config/Config.h"
#include "engine/ui/Display.h"
#include "engine/ui/pointer/Input.h"
#include "features/album/CollectionManager.h"
#include "features/events/challenges/warmup/WarmUpChallengeManager.h"
#include "features/events/races/noloss/NoLossRaceManager.h"
#include "features/events/tournaments/star/StarTournamentManager.h"
#include "features/services/socialprompts/CrossPromotionManager.h"
#include "features/services/socialprompts/NewsletterManager.h"
#include "level/data/LevelCounterManager.h"
#include "profile/album/ProfileCollection.h"
#include "profile/core/ProfileMeta.h"
#include "profile/economy/ProfilePacks.h"
#include "profile/economy/ProfileSuperBooster.h"
#include "profile/events/ProfileChallenges.h"
#include "profile/events/ProfileDailyBonus.h"
#include "profile/events/ProfileTournaments.h"
#include "profile/social/ProfilePrompts.h"
#include "tests/scenarios/debugmenu/DebugMenuTest.h"
#include "tools/debugpages/DebugSocialPromptPages.h"

namespace rummage {
namespace {

/// The pages of the album, the tournaments and races, the challenges, the progression rewards and the social
/// prompts, played by taps with their features switched on.
class ProgressPagesPlayTest : public DebugMenuTest {
protected:
    // Hands out the live profile by reference: a write through it is a change to the running
    // game's state, not to a copy.
    static Profile& saved() { return Profile::instance(); }
    static OnlineTimeManager& clock() { return OnlineTimeManager::instance(); }

    /// On the home screen at `now`, as a player whose next level is `levelNumber`.
    void StartAt(DateTime now, int levelNumber, Json config = Json::Object())
    {
        DriverOptions options;
        options.now = now;
        options.profile = PlayerAtLevel(levelNumber);
        // Interstitials begin at level 1000, far above the levels 30 to 45 used here, so none
        // comes between two taps. The test's own keys are laid over these two afterwards.
        options.config = Json::Object({{"ads.interstitials.minimumLevel", 1000}, {"tutorials.inGameEnabled", false}});
        options.config.SetAll(config);
        Launch(options);
        WaitForFirstScreen();
        game().Home();
    }

    // An empty top means that no screen is up yet, so it has to be ruled out as well as the
    // splash, or the wait would end too early.
    void WaitForFirstScreen()
    {
        game().WaitFor("the first screen", [&] { return !game().top().empty() && game().top() != "splash"; });
    }

    /// Kills the game once it has lost the focus, and starts it again on the same data.
    void RestartAfterFocusLoss()
    {
        game().Pause();
        game().Restart();
        WaitForFirstScreen();
    }

    /// Scrolls the row into reach and taps it once the page has come to rest.
    void ScrollAndTap(std::string_view name)
    {
        ScrollTo(name);
        game().Wait(1);
        game().Tap(name);
    }

    /// The first row of that name on the page, where several share it.
    void TapFirst(std::string_view name)
    {
        for (Object* row : PopupManager::instance().GetCurrentPopup()->object().Find("Content")->children()) {
            // Nothing scrolls here, so the row must already be within reach: value() demands a
            // point that can be tapped. The name is matched among the direct children of the
            // content only, in their order.
            if (row->name() == name)
                return game().TapAt(Display::CanvasToPixel(Input::ReachablePoint(*row).value()));
        }
        // Reached only when no row matched, since a match returns from the loop. FAIL leaves this
        // helper alone, so the calling test carries on after it.
        FAIL() << name;
    }

    // Steps the game before reading, so that the text is the answer to the tap just made. Call it
    // right after the tap it is meant to check.
    std::string Toast()
    {
        game().Step(2);
        return game().TextOf("ToastText");
    }

    // The clock runs on after a jump, so a gap of less than two seconds on either side is
    // accepted: one second past the target passes, two seconds fail. The time is read once, so
    // that the comparison and the subtraction use the same moment.
    static void ExpectClockAt(DateTime target)
    {
        const DateTime now = clock().utcNow();
        EXPECT_LT(now > target ? now - target : target - now, TimeSpan::FromSeconds(2)) << now.ToIso8601();
    }
};

// A page counts as opened when it shows at least one row. Waiting for the root after each Back
// gives every round the same starting point.
TEST_F(ProgressPagesPlayTest, EveryPageOpensFromTheRootAndGoesBack)
{
    StartAt(DateTime(2026, 12, 15, 12), 40);
    for (const std::string_view title : {"Daily Bonus", "Chests", "Pearl Challenge", "Weekly Challenge",
             "Level Counters", "Tournaments", "No Loss Race", "First Try Challenge", "Warm Up Challenge",
             "Super Booster", "Items Packs", "Collectibles", "Rating", "Like Us On Facebook", "Follow Us On Instagram",
             "Newsletter Popup", "Welcome Back", "Cross Promotion"}) {
        OpenPage(title);
        EXPECT_FALSE(ShownRows().empty()) << title;
        game().Back();
        game().Until("debug");
    }
}

TEST_F(ProgressPagesPlayTest, StartNewPutsTheTournamentAndTheRaceAtTheirNextStartAndARestartKeepsThem)
{
    // A Thursday: the star tournament of the week has ended, and the race's weekend has yet to come.
    StartAt(DateTime(2026, 12, 17, 12), 45, Json::Object({{"noLossRace.enabled", true}}));
    StarTournamentManager& stars = StarTournamentManager::instance();
    // The jump below proves something only if no tournament is on offer at this date, so the test
    // stops here otherwise.
    ASSERT_EQ(stars.status(), TournamentStatus::NO_EVENT_AVAILABLE);
    OpenPage("Tournaments");
    TapFirst("Start New");
    EXPECT_EQ(Toast(), "New Tournament started");
    // From Thursday noon the next start is Monday at 08:00, a jump of 3 days and 20 hours.
    ExpectClockAt(DateTime(2026, 12, 21, 8));
    EXPECT_EQ(stars.status(), TournamentStatus::ACTIVE);

    // Inside the window a second press starts afresh where the clock stands.
    saved().starTournament().score = 12;
    TapFirst("Start New");
    ExpectClockAt(DateTime(2026, 12, 21, 8));
    EXPECT_EQ(saved().starTournament().score, 0);

    // The field sets the score and caps the progress already shown at it. With 10 shown, entering
    // 3 lowers it to 3; entering 12 then raises the score but leaves the 3, for the game to catch
    // up from.
    saved().starTournament().lastStarsCollected = 10;
    Enter("Stars Collected/InputField", "3");
    EXPECT_EQ(saved().starTournament().score, 3);
    EXPECT_EQ(saved().starTournament().lastStarsCollected, 3) << "the progress shown never runs ahead";
    Enter("Stars Collected/InputField", "12");
    EXPECT_EQ(saved().starTournament().lastStarsCollected, 3);

    game().Back();
    OpenPage("No Loss Race");
    ASSERT_EQ(NoLossRaceManager::instance().status(), NoLossRaceStatus::NON_ACTIVE);
    game().Tap("Start New");
    EXPECT_EQ(Toast(), "New Race started");
    // The clock stood at Monday 21 December after the tournament's jump, so the next race start is
    // the Friday of that same week.
    ExpectClockAt(DateTime(2026, 12, 25, 8));
    game().Back();

    // The race's jump to Friday went past the end of the tournament begun on Monday, which still
    // had the 12 stars entered above. Both managers are fetched anew below, so nothing rests on a
    // reference taken before the restart.
    RestartAfterFocusLoss();
    ExpectClockAt(DateTime(2026, 12, 25, 8));
    EXPECT_EQ(StarTournamentManager::instance().status(), TournamentStatus::OVER) << "ended with its stars";
    EXPECT_EQ(NoLossRaceManager::instance().status(), NoLossRaceStatus::PENDING);
}

TEST_F(ProgressPagesPlayTest, ChoosingAChallengeOrACounterBringsTheClockToItsStart)
{
    StartAt(DateTime(2026, 12, 15, 12), 40,
        Json::Object({{"warmUpChallenge.enabled", true}, {"weeklyChallenge.enabled", true}}));
    OpenPage("Weekly Challenge");
    ScrollAndTap("Heart Hunt");
    ExpectClockAt(DateTime(2027, 2, 10, 11));
    EXPECT_EQ(saved().weeklyChallenge().currentChallengeId, "heartHunt");
    // The end is written along with the id: seven days after the start the clock was brought to.
    EXPECT_EQ(saved().weeklyChallenge().endDate, DateTime(2027, 2, 17, 11));

    // A challenge drawn at random has no date to go to.
    const TimeSpan offset = clock().offset();
    ScrollAndTap("Tide Pool");
    EXPECT_EQ(Toast(), "Nothing changed: the challenge has no start date");
    // The offset stands still while the game runs, unlike the time itself, so it can be compared
    // exactly to show that no jump took place.
    EXPECT_EQ(clock().offset(), offset);
    EXPECT_EQ(saved().weeklyChallenge().currentChallengeId, "heartHunt");

    game().Back();
    OpenPage("Warm Up Challenge");
    ScrollAndTap("Mitten 02");
    EXPECT_EQ(Toast(), "Challenge started, items collected has been reset");
    // This jump goes backwards, from 10 February to 5 January: the clock follows the chosen
    // challenge in either direction.
    ExpectClockAt(DateTime(2027, 1, 5, 11));
    EXPECT_EQ(WarmUpChallengeManager::instance().status(), WarmUpChallengeStatus::ACTIVE);
    EXPECT_EQ(saved().warmUpChallenge().lastEventID, "mitten02");
    ScrollTo("Items Collected/InputField");
    Enter("Items Collected/InputField", "30");
    EXPECT_EQ(saved().warmUpChallenge().itemsCollected, 30) << "collected as in play";
    // The field sets the count instead of adding to it, so 5 after 30 gives 5 and not 35.
    Enter("Items Collected/InputField", "5");
    EXPECT_EQ(saved().warmUpChallenge().itemsCollected, 5);

    game().Back();
    OpenPage("Level Counters");
    ScrollAndTap("Valentines 2027");
    ExpectClockAt(DateTime(2027, 2, 12));
    // Has to hold before current() is dereferenced on the next line.
    ASSERT_TRUE(LevelCounterManager::instance().hasCurrent());
    EXPECT_EQ(LevelCounterManager::instance().current()->id, "valentines2027");
    game().Back();

    // The clock was moved three times in this session, to 10 February, 5 January and 12 February;
    // the restart must bring back the last of them.
    RestartAfterFocusLoss();
    ExpectClockAt(DateTime(2027, 2, 12));
}

TEST_F(ProgressPagesPlayTest, TheAlbumPageQueuesPacksCompletesSetsAndTestsOddsWithoutClaimingCards)
{
    StartAt(DateTime(2026, 12, 15, 12), 30, Json::Object({{"collectibles.isActive", true}}));
    CollectionManager& album = CollectionManager::instance();
    ASSERT_EQ(album.status(), CollectionStatus::ACTIVE);
    // A reference to the live collection, so the sizes and counters read below follow each press
    // without being fetched again.
    ProfileCollection& entry = CollectionManager::entry();
    OpenPage("Collectibles");

    const size_t queued = entry.unclaimedCards.size();
    const size_t held = entry.cards.size();
    game().Tap("Distribute Card Pack 3");
    EXPECT_EQ(Toast(), "Card Pack 3 has been distributed");
    // Stops the test if nothing was queued, since back() needs a queue that is not empty.
    ASSERT_EQ(entry.unclaimedCards.size(), queued + 1);
    EXPECT_EQ(entry.unclaimedCards.back().type, Reward::Type::CARD_PACK_X3);
    EXPECT_EQ(entry.cards.size(), held) << "the pack waits for the home screen";

    // A streak other than zero, so that its reset by the probability test can be seen.
    entry.cardPacks4and5WithoutNewCards = 3;
    // Makes the outcome independent of the draw: with at most four cards held, five distinct cards
    // must include one that is not held.
    ASSERT_LT(entry.cards.size(), 5u) << "so that each pack of five distinct cards holds a new one";
    ScrollTo("Run Card Pack X5 Test");
    EXPECT_EQ(game().TextOf("Card Pack X5/Value"), "-");
    game().Tap("Run Card Pack X5 Test");
    EXPECT_EQ(Toast(), "Card Pack X5 probability test finished");
    ScrollTo("Card Pack X5");
    // One hundred packs of five cards make 500. The row of the four-card pack keeps its dash, as
    // its own test has not been run.
    EXPECT_EQ(game().TextOf("Card Pack X5/Value"), "iterations: 100, total: 500");
    EXPECT_EQ(game().TextOf("Card Pack X4/Value"), "-");
    EXPECT_EQ(entry.cardPacks4and5WithoutNewCards, 0) << "packs of cards not yet held end the streak, as real ones do";
    EXPECT_EQ(entry.cards.size(), held);

    // Taken before the tap, because the completed set drops out of this list. The button is
    // expected to pick the first entry.
    const std::vector<const CardsSet*> missing = album.GetUncompletedSets();
    ASSERT_FALSE(missing.empty());
    const CardsSet& set = *missing.front();
    ScrollAndTap("Complete a Set");
    EXPECT_EQ(Toast(), "Set completed");
    EXPECT_TRUE(album.IsSetComplete(set));
    // Completeness is checked before this loop because FindOrAddCard creates an entry for a card
    // that is missing. The collected date must lie within an hour of now on either side, which an
    // unset date would not.
    for (const Card& card : set.cards) {
        const DateTime date = entry.FindOrAddCard(card.id).collectedDate;
        EXPECT_LE(date > clock().now() ? date - clock().now() : clock().now() - date, TimeSpan::FromHours(1));
    }

    // Every card of one rarity, and then nothing more to grant.
    ScrollAndTap("Complete Tier 5 cards");
    // The first tap grants what is missing, so this second one finds nothing left; only its toast
    // is read.
    ScrollAndTap("Complete Tier 5 cards");
    EXPECT_EQ(Toast(), "Nothing changed: no Tier 5 card to grant");
    for (const CardsSet& each : album.currentCollection()->sets) {
        for (const Card& card : each.cards)
            EXPECT_TRUE(card.tier != 5 || album.Owns(card.id)) << card.id;
    }
    // The card count in the saved data must match the one in memory, so the grants were written
    // out and not just applied.
    EXPECT_EQ(game().SavedProfile()["collection"]["cards"].size(), entry.cards.size());

    // With the whole album held, completing a set has nothing to do and says so.
    for (const CardsSet& each : album.currentCollection()->sets) {
        // The maximum fills gaps without touching duplicates: a count of 0 becomes 1, and a count
        // of 3 stays 3.
        for (const Card& card : each.cards)
            entry.FindOrAddCard(card.id).count = std::max(entry.FindOrAddCard(card.id).count, 1);
    }
    // Read after the album has been filled, so that a difference could come only from the tap
    // below.
    const int currency = entry.currency;
    ScrollAndTap("Complete a Set");
    EXPECT_EQ(Toast(), "Nothing changed: no set is missing a card");
    EXPECT_EQ(entry.currency, currency) << "no card became a duplicate";
}

TEST_F(ProgressPagesPlayTest, TheProgressionPagesSetWhatTheirFeaturesReadAtOnce)
{
    StartAt(DateTime(2026, 12, 15, 12), 40);
    OpenPage("Daily Bonus");
    // Clears the last claim first, so that entering a number of days has to supply a date of its
    // own.
    game().Tap("Reset");
    Enter("Days Collected/InputField", "3");
    EXPECT_EQ(saved().dailyBonus().daysCollected(), 3);
    EXPECT_NE(saved().dailyBonus().lastCollected, DateTime()) << "a cycle with no last claim is dated to yesterday";
    game().Back();
    EXPECT_EQ(game().SavedProfile()["dailyBonus"]["daysCollected"].asInt(), 3) << "leaving the page saves";

    OpenPage("Welcome Back");
    EXPECT_EQ(game().TextOf("Days Ago/Value"), "-");
    // Only whole days are shown: 2.9 days read as 2, not rounded up to 3. The page picks up the
    // change on the next step, with no tap.
    saved().meta().previousSessionEndVerified = clock().utcNow() - TimeSpan::FromDays(2.9);
    game().Step();
    EXPECT_EQ(game().TextOf("Days Ago/Value"), "2");
    game().Back();

    OpenPage("Super Booster");
    saved().superBooster().winsCounter = 5;
    saved().superBooster().isActivationShown = true;
    // The target drops to 3 while the counter stands at 5 with its activation shown. Entering 2
    // falls below the target, which is what clears the flag.
    ASSERT_TRUE(Config::instance().SetValue("superBooster.levelsToActivate", 3));
    Enter("Wins Counter/InputField", "2");
    EXPECT_EQ(saved().superBooster().winsCounter, 2);
    EXPECT_FALSE(saved().superBooster().isActivationShown) << "below the target the activation shows again";
    game().Back();

    OpenPage("Items Packs");
    // Gives the reset something to remove. The reset does not leave an empty state: the basic pack
    // counts as claimed and presented afterwards, and the level ends one below the starting level.
    saved().packs().Claim("fruit", true);
    game().Tap("Reset");
    EXPECT_EQ(Toast(), "Claimed items packs has been reset");
    EXPECT_TRUE(saved().packs().isClaimed("basic"));
    EXPECT_TRUE(saved().packs().isPresented("basic"));
    EXPECT_FALSE(saved().packs().isClaimed("fruit"));
    EXPECT_EQ(saved().packs().level, ProfilePacks::ITEM_PACKS_START_LEVEL - 1);
}

TEST_F(ProgressPagesPlayTest, ThePromptPagesResetTheirPromptsAndRefuseABadAddress)
{
    StartAt(DateTime(2026, 12, 15, 12), 40);
    OpenPage("Like Us On Facebook");
    saved().facebookLikeUs().likeClicked = true;
    game().Tap("Reset");
    EXPECT_EQ(Toast(), "Facebook Like Us data was reset");
    EXPECT_FALSE(saved().facebookLikeUs().likeClicked);
    EXPECT_EQ(game().TextOf("Last Level Prompt/InputField/Text"), "-1");
    game().Back();

    OpenPage("Newsletter Popup");
    ScrollAndTap("Unsubscribe");
    EXPECT_EQ(Toast(), "Email provided: , is not a valid email");
    // The manager puts the address on its list, while the flag in the profile is set by hand. The
    // steps let the request finish before the page is used again.
    NewsletterManager::instance().Subscribe("tester@example.com", {});
    saved().newsletter().subscribed = true;
    game().Step(2);
    // Typed in mixed case, yet it matches the address subscribed in lower case, and the toast
    // shows the lower-case form.
    Enter("Email/InputField", "Tester@Example.com");
    ScrollAndTap("Unsubscribe");
    EXPECT_EQ(Toast(), "Successfully unsubscribed tester@example.com");
    EXPECT_FALSE(saved().newsletter().subscribed);
    ScrollAndTap("Unsubscribe");
    EXPECT_EQ(Toast(), "Failed to unsubscribe tester@example.com") << "no longer on the list";
    game().Back();

    // An answer that comes once its page has gone reaches the profile alone.
    NewsletterManager::instance().Subscribe("late@example.com", {});
    saved().newsletter().subscribed = true;
    auto gone = std::make_shared<DebugNewsletterPopup>();
    gone->Hide();
    gone->Unsubscribe("late@example.com");
    // Drops the test's own reference before the steps that let the answer arrive, so the callback
    // cannot count on the page still being there. The flag in the profile must be cleared all the
    // same.
    gone.reset();
    game().Step(3);
    EXPECT_FALSE(saved().newsletter().subscribed);

    OpenPage("Cross Promotion");
    CrossPromotionManager& promotion = CrossPromotionManager::instance();
    ASSERT_FALSE(promotion.banners().empty());
    // Switched off so that the last check means something: choosing a banner has to turn the
    // feature on again by itself.
    ASSERT_TRUE(Config::instance().SetValue("crossPromotion.banners.enabled", false));
    game().Tap("Show Popup");
    EXPECT_EQ(game().top(), "debugEntry") << "nothing forced yet";
    const std::string banner = Utils::ToTitleCase(promotion.banners().front().id);
    ScrollAndTap(banner);
    ASSERT_TRUE(promotion.overrideBanner.has_value());
    EXPECT_EQ(promotion.overrideBanner->id, promotion.banners().front().id);
    // The fallback is false, so true can come only from a value that was really set.
    EXPECT_TRUE(Config::instance().GetValue("crossPromotion.banners.enabled", false));
}

} // namespace
} // namespace rummage
