// The favours that the game asks of a player, played by taps: to rate it, like and follow its pages, join the
// newsletter and try our other game.
#include "ads/AdvertisingManager.h"
#include "engine/Application.h"
#include "engine/io/Files.h"
#include "engine/ui/pointer/Input.h"
#include "platform/MailingList.h"
#include "platform/analytics/AttributionService.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/social/ProfilePrompts.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Steps.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace rummage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// In seconds, the unit that Skip is given throughout these tests.
constexpr double DAY = 24 * 3600;

/// The journal's lines of that call.
std::vector<Json> Calls(const Driver& game, std::string_view journal, std::string_view call)
{
    std::vector<Json> calls;
    // With nothing to read the text is empty, so a service that was never called gives an empty
    // list and no error.
    std::istringstream lines(Files::ReadAt(game.dataDir() / journal).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const Json parsed = Json::Parse(line);
        if (parsed["call"] == call)
            calls.push_back(parsed);
    }
    return calls;
}

// Each test calls Launch itself, since each switches on other prompts. Links that the game asks to
// open are gathered in `opened`, which is not cleared by a restart, so it covers the whole test.
// Members are destroyed in reverse order, so the game goes before the owner of the subscription.
class Prompts : public testing::Test {
protected:
    /// A player on level 20 with only the prompts of `config` switched on; nothing has been tapped yet.
    void Launch(const Json& config)
    {
        DriverOptions options{.profile = PlayerAtLevel(20)};
        options.config = Json::Object({{"tutorials.inGameEnabled", false}, {"dailyBonus.enabled", false},
            {"chests.starChestEnabled", false}, {"chests.levelChestEnabled", false}});
        // Set after the base values, so a test's own keys win where both name the same one.
        options.config.SetAll(config);
        m_game.emplace(std::move(options));
        ListenForLinks();
    }

    // Tests restart through this method and not through the driver, so that the links are still
    // listened to afterwards.
    void Restart()
    {
        game().Restart();
        ListenForLinks();
    }

    Driver& game() { return *m_game; }
    static int coins() { return Profile::instance().player().coins.value(); }
    static ProfileRating& rating() { return Profile::instance().rating(); }

    void WinALevel() { rummage::WinALevel(game()); }

    /// Until `id` is on top; the popups before it are tapped away.
    void UntilOpen(std::string_view id)
    {
        game().WaitFor(id, [&] {
            // The awaited popup is left out, or its own CloseButton would be tapped, and so is the
            // main screen, which is where the next popup is waited for.
            if (game().top() != id && game().top() != "mainScreen" && game().CanTap("CloseButton"))
                game().Tap("CloseButton");
            return game().top() == id;
        });
        game().Until(id);
    }

    std::vector<std::string> AttributionRatings() const
    {
        std::vector<std::string> answers;
        // Each answer becomes the action and its stars, as in "rate 5", or "later 0" for a
        // postponed prompt.
        for (const Json& call : Calls(*m_game, AttributionService::JOURNAL, "SendEvent")) {
            if (call["name"] == "Rate_us")
                answers.push_back(call["params"]["i_action"].asString() + " " + call["params"]["stars"].asString());
        }
        return answers;
    }

    std::vector<std::string> opened;

private:
    void ListenForLinks()
    {
        // Unsubscribed first, so that there is one subscription whether or not the old one
        // outlived the restart. Two would note each link twice and break the exact lists that the
        // tests compare.
        Application::OnOpenUrl.Unsubscribe(m_owner);
        Application::OnOpenUrl.Subscribe(m_owner, [this](const std::string& url) { opened.push_back(url); });
    }

    Tracked m_owner;
    std::optional<Driver> m_game;
};

TEST_F(Prompts, EnoughVictoriesAskForARatingAndFiveStarsLeadToTheStore)
{
    // Two victories are needed, so the first win must leave the prompt counter at 0 and the second
    // must open the popup.
    Launch(Json::Object({{"rating.enabled", true}, {"rating.minimumVictories", 2}}));
    WinALevel();
    game().Home();
    EXPECT_EQ(rating().promptCounter, 0);

    WinALevel();
    UntilOpen("rateUs");
    game().Tap("Star5");
    game().WaitFor("the store", [&] { return !opened.empty(); });
    EXPECT_THAT(opened, ElementsAre("https://www.rummage.example/rate"));
    EXPECT_TRUE(rating().rated);
    EXPECT_EQ(rating().starsRated, 5);
    // From level 20 the two wins are of levels 20 and 21, so this is the level last won and not
    // the next one, 22.
    EXPECT_EQ(rating().lastRatedLevel, 21);
    EXPECT_THAT(AttributionRatings(), ElementsAre("rate 5"));

    Restart();
    // Two more wins would again meet the minimum of 2, so the counter staying at 1 is due to the
    // earlier rating and prompt.
    WinALevel();
    WinALevel();
    game().Home();
    EXPECT_EQ(rating().promptCounter, 1) << "rated once, and the second prompt waits 50 levels";
}

TEST_F(Prompts, AReturnFromTheStoreShowsNoInterstitial)
{
    // The advertisements are set so that a return would show one: the chance is 100 percent, there
    // is no interval after a win, and the threshold of 60 is well below the 120 that the player
    // stays away.
    Launch(Json::Object(
        {{"rating.enabled", true}, {"rating.minimumVictories", 1}, {"ads.interstitials.showChancePercent", 100},
            {"ads.interstitials.showOnAppResume", true}, {"ads.interstitials.appResumedThreshold", 60},
            {"ads.interstitials.minimumLevel", 1}, {"ads.interstitials.minimumIntervalWin", 0}}));
    const auto returnsToAnAd = [&] {
        game().Pause();
        game().Skip(120);
        game().Resume();
        return AdvertisingManager::instance().fullScreenAdShowing();
    };
    WinALevel();
    UntilOpen("rateUs");
    game().Tap("Star4");
    game().WaitFor("the store", [&] { return !opened.empty(); });
    // The same absence is played twice. The first follows the store's link and must show nothing;
    // the second starts from home and must show an advertisement, which proves that the settings
    // would have brought one the first time too.
    EXPECT_FALSE(returnsToAnAd());
    game().Home();
    EXPECT_TRUE(returnsToAnAd()) << "a return from elsewhere";
}

TEST_F(Prompts, LaterPostponesToAnotherDayAndALowRatingStaysInTheGame)
{
    Launch(Json::Object({{"rating.enabled", true}, {"rating.minimumVictories", 1}}));
    WinALevel();
    UntilOpen("rateUs");
    game().Tap("LaterButton");
    // A second win on the same day: the counter still at 1 shows that no other prompt came.
    WinALevel();
    game().Home();
    EXPECT_EQ(rating().promptCounter, 1);
    EXPECT_FALSE(rating().rated);

    // The day alone brings the prompt back, with no further win.
    game().Skip(DAY);
    UntilOpen("rateUs");
    game().Tap("Star2");
    // Time for a link to open if one were going to. Two stars must open none, where four stars in
    // the test above lead to the store.
    game().Wait(1);
    EXPECT_THAT(opened, ElementsAre());
    EXPECT_EQ(rating().starsRated, 2);
    EXPECT_THAT(AttributionRatings(), ElementsAre("later 0", "rate 2"));
}

TEST_F(Prompts, TheLikeUsPromptComesLastAndItsLikePaysOnceAlsoAfterARestart)
{
    // The rating is switched on as well, to give the first win another popup that comes before
    // this one. The interval of 1 lets the next win try again.
    Launch(Json::Object(
        {{"facebookLikeUs.enabled", true}, {"facebookLikeUs.minimumLevel", 1}, {"facebookLikeUs.levelInterval", 1},
            {"rating.enabled", true}, {"rating.minimumVictories", 1}, {"superBooster.enabled", false}}));
    WinALevel();
    UntilOpen("rateUs");
    game().Tap("LaterButton");
    game().Home();
    // Still -1 after the first win: the prompt gave way and did not note the level as used.
    EXPECT_EQ(Profile::instance().facebookLikeUs().lastLevelPrompt, -1) << "not after another popup";

    WinALevel();
    UntilOpen("facebookLikeUs");
    // Read after the win, so that the coins of the level are not taken for the reward.
    const int before = coins();
    game().Tap("OpenPageButton");
    game().Home();
    EXPECT_EQ(coins(), before + 100);
    EXPECT_THAT(opened, ElementsAre("https://www.rummage.example/like"));

    Restart();
    game().Home();
    game().Tap("SettingsButton");
    game().Until("settings");
    // The row in the settings stays after the like, but without its reward. The page can be opened
    // again and adds a second link, while the coins remain at the first payment.
    EXPECT_FALSE(game().IsVisible("FacebookButton/RewardElement"));
    game().Tap("FacebookButton");
    game().Until("facebookLikeUs");
    EXPECT_FALSE(game().IsVisible("RewardRow"));
    game().Tap("OpenPageButton");
    game().Home();
    EXPECT_EQ(coins(), before + 100);
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(Prompts, TheFollowUsRowPaysOnceAndThenGoes)
{
    Launch(Json::Object({{"instagramFollowUs.enabled", true}}));
    game().Home();
    const int before = coins();
    game().Tap("SettingsButton");
    game().Until("settings");
    EXPECT_EQ(game().TextOf("InstagramButton/RewardElement/RewardAmountText"), "100");
    game().Tap("InstagramButton");
    game().Until("instagramFollowUsPopup");
    game().Tap("OpenPageButton");
    // Checked before going home and again after, so the payment is made at the tap and the way
    // home does not add to it.
    EXPECT_EQ(coins(), before + 100) << "at once";
    game().Home();
    EXPECT_EQ(coins(), before + 100);
    EXPECT_THAT(opened, ElementsAre("https://www.rummage.example/follow"));

    game().Tap("SettingsButton");
    game().Until("settings");
    // Here the whole row goes, unlike the one of the test above, which stays and loses its reward.
    EXPECT_FALSE(game().IsVisible("InstagramButton"));
}

TEST_F(Prompts, AnAddressIsCheckedAndSubscribedUnderItsKeyAlone)
{
    Launch(Json::Object({{"newsletter.enabled", true}, {"newsletter.minimumLevel", 1}}));
    UntilOpen("subscribeEmail");
    game().Tap("EmailInput");
    game().Type("player@@example");
    game().Tap("SubscribeButton");
    EXPECT_EQ(game().TextOf("ErrorText"), "That does not look like an e-mail address.");

    game().Tap("EmailInput");
    // One key press for each of the 15 characters typed, which is why the character itself is
    // unused. The step after each press gives it a frame of its own.
    for (const char typed [[maybe_unused]] : std::string_view("player@@example")) {
        Input::PressKey(Input::Key::BACKSPACE);
        game().Step();
    }
    // Typed with capitals, while the key below is made from the lower-case address: both must give
    // the same member.
    game().Type("Player.One@Example.com");
    game().Tap("SubscribeButton");
    game().WaitFor("the thanks", [&] { return game().IsVisible("ThanksText"); });
    game().Tap("CloseButton");
    EXPECT_TRUE(Profile::instance().newsletter().subscribed);
    // Closing the window after the thanks does not count as a dismissal.
    EXPECT_EQ(Profile::instance().newsletter().dismissedCounter, 0);

    const std::vector<Json> subscriptions = Calls(game(), MailingList::JOURNAL, "Subscribe");
    ASSERT_EQ(subscriptions.size(), 1u);
    EXPECT_EQ(subscriptions[0]["member"], MailingList::MemberKey("player.one@example.com"));
    // Looks through the whole journal and not just the subscription, so no line of it may hold an
    // address, the mistyped one included.
    EXPECT_THAT(Files::ReadAt(game().dataDir() / MailingList::JOURNAL).value_or(""), Not(HasSubstr("@")));
    game().Skip(30 * DAY);
    game().Home();
    // Thirty days on, the date is still that of the first showing, so a subscriber was not asked
    // again.
    EXPECT_EQ(Profile::instance().newsletter().lastTimeShown.date(), DateTime(2026, 12, 15));
}

TEST_F(Prompts, ANewsletterClosedUnsubscribedWaitsItsDaysAndStopsAfterTheLastDismissal)
{
    // Two dismissals at most, seven days apart: the steps below come back after 6 days, after 7,
    // and after 30 more.
    Launch(Json::Object({{"newsletter.enabled", true}, {"newsletter.minimumLevel", 1},
        {"newsletter.maximumDismissals", 2}, {"newsletter.daysBetween", 7}}));
    UntilOpen("subscribeEmail");
    game().Tap("CloseButton");
    game().Home();
    EXPECT_EQ(Profile::instance().newsletter().dismissedCounter, 1);
    EXPECT_TRUE(Profile::instance().newsletter().dismissedOnLevelRange);

    // One day short of the seven. The popup would be dismissed on the way home if it came, so the
    // count of 1 shows that it did not.
    game().Skip(6 * DAY);
    Restart();
    game().Home();
    EXPECT_EQ(Profile::instance().newsletter().dismissedCounter, 1);

    // The seventh day since the first dismissal, so now it must open.
    game().Skip(DAY);
    Restart();
    UntilOpen("subscribeEmail");
    // Leaving by the back key counts as a dismissal just as the CloseButton does, which makes two.
    game().Back();
    game().Skip(30 * DAY);
    Restart();
    game().Home();
    // Thirty days are well past the interval, so it is the limit of 2 that keeps the popup away;
    // another showing would have made it 3.
    EXPECT_EQ(Profile::instance().newsletter().dismissedCounter, 2);
    EXPECT_FALSE(Profile::instance().newsletter().subscribed);
}

TEST_F(Prompts, TheCrossPromotionComesEveryFewVictoriesAndOpensItsLink)
{
    Launch(Json::Object({{"crossPromotion.popups.enabled", true}, {"crossPromotion.popups.minimumLevel", 1},
        {"crossPromotion.popups.victoryInterval", 2}}));
    WinALevel();
    game().Home();
    // Emptied after the first win, so that the actions listed below belong to the second, when the
    // interval of 2 is reached.
    game().TakeEvents();
    WinALevel();
    UntilOpen("crossPromotion");
    game().Tap("OpenButton");
    EXPECT_THAT(opened, ElementsAre("https://www.rummage.example/games/petal-pop"));

    std::vector<std::string> actions;
    const Json events = game().TakeEvents();
    for (const Json& event : events.items()) {
        if (event["name"] == "crossPromotion")
            actions.push_back(event["params"]["action"].asString() + " " + event["params"]["promotionId"].asString());
    }
    // An exact list: one showing, then one opening, with no closing or repeat between or after
    // them.
    EXPECT_THAT(actions, ElementsAre("shown petalPop", "opened petalPop"));
}

TEST_F(Prompts, ACrossPromotionWithNoIntervalNeverComes)
{
    // An interval of 0 must mean never, and not after each win. Home is visited before and after a
    // win, with a wait each time for a popup that might come late.
    Launch(Json::Object({{"crossPromotion.popups.enabled", true}, {"crossPromotion.popups.minimumLevel", 1},
        {"crossPromotion.popups.victoryInterval", 0}}));
    game().Home();
    game().Wait(1);
    WinALevel();
    game().Home();
    game().Wait(1);
    EXPECT_NE(game().top(), "crossPromotion");
    EXPECT_THAT(opened, ElementsAre());
}

// Opened with no campaign chosen, as a tester's page can: it closes as it opens, and the home answers taps at once.
TEST_F(Prompts, ACrossPromotionWithNoCampaignLeavesNoEmptyWindow)
{
    Launch(Json::Object({{"crossPromotion.popups.enabled", true}, {"crossPromotion.popups.minimumLevel", 1}}));
    game().Home();
    game().TakeEvents();
    // The window is gone as soon as it opens, so the driver cannot bring it up and throws. That is
    // the expected result here.
    EXPECT_THROW(game().Show("crossPromotion"), DriverError);
    EXPECT_EQ(game().top(), "mainScreen");
    // The tap must reach the play button at once: a window left behind unseen would hold it back,
    // even with the main screen on top.
    game().Tap("ButtonPlay");
    game().Until("preGame");
    const Json events = game().TakeEvents();
    for (const Json& event : events.items()) {
        // A window that had nothing to show must not be reported as shown, opened or anything
        // else.
        EXPECT_NE(event["name"], "crossPromotion");
    }
}

} // namespace
} // namespace rummage
