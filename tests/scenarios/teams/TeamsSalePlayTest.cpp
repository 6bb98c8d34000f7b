// The weekly teams sale played by taps against the local server: its button and popup, each offer bought once, also
// when the payment clears at the next start, and the gift that a mate claims once from the chat.
#include "base/Clock.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/teams/TeamChatKinds.h"
#include "features/teams/chat/TeamChatRows.h"
#include "features/teams/sale/TeamChatTeamsSaleOfferGiftCard.h"
#include "features/teams/sale/TeamsSaleManager.h"
#include "profile/account/ProfileTeamResults.h"
#include "profile/social/ProfileTeams.h"
#include "server/Database.h"
#include "tests/scenarios/storesales/SaleScenario.h"
#include "tests/scenarios/teams/TeamsWorldTest.h"

namespace rummage {
namespace {

class TeamsSalePlay : public TeamsWorldTest {
protected:
    TeamsSalePlay()
    {
        // The driver's clock starts on a Tuesday at noon, an hour into this sale. Two sales of more priority would
        // take the last place beside the banner.
        m_config.Set("teamsSale.enabled", true)
            .Set("teamsSale.dayOfWeek", 3)
            .Set("teamsSale.durationHours", 48)
            .Set("removeAdsSale.enabled", false)
            .Set("flashSale.enabled", false);
    }

    Driver& game() { return *m_game; }
    static TeamsSaleManager& Sale() { return TeamsSaleManager::instance(); }
    static ProfileTeamsSale& Bought() { return Profile::instance().teamsSale(); }

    void OpenSaleFromItsButton()
    {
        game().Home();
        game().WaitFor("the sale", [] { return Sale().status() == TeamsSaleStatus::ACTIVE; });
        EXPECT_EQ(game().TextOf("TeamsSaleButton/TimerText"), "1d 22h") << "the period ends on Thursday at eleven";
        EXPECT_FALSE(game().IsVisible("TeamsSaleButton/Tag"));
        TapWhenThere(game(), "TeamsSaleButton");
        game().Until("teamsSale");
    }

    /// The second device's player makes a team, and the first's joins it; the first device is left running.
    bool JoinTheTeamOfTheSecondDevice()
    {
        Launch(2);
        if (Create("Heap Club", false) != 200)
            return false;
        const int team = TeamsManager::teamId();
        Launch(1);
        return std::get<0>(Join(team));
    }

    /// The sale gifts of the player's chat, as the teams tab shows them.
    std::vector<TeamChatTeamsSaleOfferGiftCard*> GiftCards() { return ChatRows<TeamChatTeamsSaleOfferGiftCard>(); }
};

TEST_F(TeamsSalePlay, EachOfferIsBoughtOnceAndEachMateClaimsItsGiftOnce)
{
    Launch(2);
    ASSERT_EQ(Create("Heap Club", false), 200);
    const int team = TeamsManager::teamId();

    Launch(1);
    game().Home();
    EXPECT_FALSE(game().IsVisible("TeamsSaleButton")) << "no team, no sale";
    ASSERT_EQ(std::get<0>(Join(team)), true);
    OpenSaleFromItsButton();
    EXPECT_EQ(game().TextOf("BronzeOfferCard/UnlimitedLivesText"), "15m");
    Buy(game(), "BronzeOfferCard/PurchaseButton");
    EXPECT_TRUE(Bought().purchasedBronzeOffer);
    EXPECT_FALSE(game().IsVisible("BronzeOfferCard/PurchaseButton")) << "the bought look";

    game().SetFault("store.defer", "on");
    Buy(game(), "SilverOfferCard/PurchaseButton");
    EXPECT_FALSE(Bought().purchasedSilverOffer) << "the payment is pending";
    game().SetFault("store.defer", "off");
    Restart();
    game().Wait(3);
    EXPECT_TRUE(Bought().purchasedSilverOffer) << "recorded as the payment cleared at the start";
    EXPECT_TRUE(Sale().isOfferAvailable(2));

    Launch(2);
    std::vector<TeamChatTeamsSaleOfferGiftCard*> gifts = GiftCards();
    ASSERT_EQ(gifts.size(), 2u) << "one gift for each offer bought, posted once";
    game().Tap("ClaimButton");
    const auto claimed = std::ranges::find_if(gifts, [](auto* gift) { return !gift->isClaimActive(); });
    ASSERT_NE(claimed, gifts.end());
    const int minutes = (*claimed)->unlimitedLivesAmount();
    EXPECT_TRUE(minutes == 15 || minutes == 30);
    const double unlimited = (Profile::instance().lives().unlimitedEndTime - Clock::utcNow()).totalMinutes();
    EXPECT_NEAR(unlimited, minutes, 1) << "the offer's minutes, at once";

    Restart();
    gifts = GiftCards();
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(std::ranges::count_if(gifts, &TeamChatTeamsSaleOfferGiftCard::isClaimActive), 1)
        << "the claimed gift stays claimed";
}

// Killed after the save that pays the lives and before the claim reached the server: the claim waits in that save,
// the card offers no second claim after the restart, and the server takes it once.
TEST_F(TeamsSalePlay, AGiftClaimedJustBeforeAKillIsTakenAndPaidOnce)
{
    ASSERT_TRUE(JoinTheTeamOfTheSecondDevice());
    OpenSaleFromItsButton();
    Buy(game(), "BronzeOfferCard/PurchaseButton");

    Launch(2);
    game().ScriptReply("team/chat/claim_sale", server::InProcessTransport::ScriptedReply{.isSilent = true});
    ASSERT_EQ(GiftCards().size(), 1u);
    game().Tap("ClaimButton");
    game().Step();
    const DateTime unlimited = Profile::instance().lives().unlimitedEndTime;
    EXPECT_GT(unlimited, Clock::utcNow()) << "the lives come at once";

    game().ScriptReply("team/chat/claim_sale", std::nullopt);
    Restart();
    const std::vector<TeamChatTeamsSaleOfferGiftCard*> gifts = GiftCards();
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_FALSE(gifts[0]->isClaimActive()) << "it waits for the server, and was taken";
    game().WaitFor("the claim to be taken", [] { return Profile::instance().teamResults().answers.empty(); });
    EXPECT_NEAR((Profile::instance().lives().unlimitedEndTime - unlimited).totalSeconds(), 0, 1) << "paid once";
    EXPECT_EQ(Profile::instance().teamResults().giftsClaimed, 1);
    server::Database db(m_world.path() / "server.db");
    EXPECT_EQ(db.Number("SELECT received FROM team_chat WHERE msg_type = 'team_sale'"), 1);
}

// Two rows of one gift, both made before either was claimed: the second claim, after the server took the first, pays
// nothing.
TEST_F(TeamsSalePlay, AGiftShownTwiceIsPaidOnce)
{
    ASSERT_TRUE(JoinTheTeamOfTheSecondDevice());
    OpenSaleFromItsButton();
    Buy(game(), "BronzeOfferCard/PurchaseButton");

    Launch(2);
    const std::vector<TeamChatTeamsSaleOfferGiftCard*> gifts = GiftCards();
    ASSERT_EQ(gifts.size(), 1u);
    const auto entry = std::ranges::find(
        TeamsManager::instance().cachedTeamChatData(), "team_sale", &TeamChatReadEntryResponse::msg_type);
    ASSERT_NE(entry, TeamsManager::instance().cachedTeamChatData().end());
    Object& chat = *gifts[0]->object().parent();
    const Ref<Object> again
        = TeamChatRows::Make({.parent = chat, .visibleBoundary = *chat.Get<RectTransform>()}, *entry);
    ASSERT_TRUE(again && again->Get<TeamChatTeamsSaleOfferGiftCard>()->isClaimActive());

    gifts[0]->Bind<Button>("ClaimContainer/ClaimButton")->Click();
    game().WaitFor("the claim to be taken", [] { return Profile::instance().teamResults().answers.empty(); });
    const DateTime unlimited = Profile::instance().lives().unlimitedEndTime;
    again->Get<TeamChatTeamsSaleOfferGiftCard>()->Bind<Button>("ClaimContainer/ClaimButton")->Click();
    game().Wait(3);
    EXPECT_NEAR((Profile::instance().lives().unlimitedEndTime - unlimited).totalSeconds(), 0, 1) << "paid once";
    EXPECT_EQ(Profile::instance().teamResults().giftsClaimed, 1);
    EXPECT_EQ(Bought().claimedGifts.size(), 1u);
}

// The mates' gift waits in the purchase's save: a refused or lost post, and a kill before the next try, neither lose it
// nor post it twice.
TEST_F(TeamsSalePlay, AGiftWhosePostFailsOrIsCutOffByAKillReachesTheMatesOnce)
{
    ASSERT_TRUE(JoinTheTeamOfTheSecondDevice());
    OpenSaleFromItsButton();
    game().ScriptReply("team/chat/post_sale_v6", server::InProcessTransport::ScriptedReply{.status = 500});
    Buy(game(), "BronzeOfferCard/PurchaseButton");
    game().Wait(2);
    const ProfileTeamResults& owed = Profile::instance().teamResults();
    ASSERT_EQ(owed.gifts.size(), 1u) << "a failed post is tried again";
    EXPECT_EQ(owed.giftsPosted, 1);

    game().ScriptReply("team/chat/post_sale_v6", server::InProcessTransport::ScriptedReply{.isSilent = true});
    Restart();
    EXPECT_EQ(Profile::instance().teamResults().gifts.size(), 1u) << "it came through the kill";
    game().ScriptReply("team/chat/post_sale_v6", std::nullopt);
    Restart();
    game().WaitFor("the gift to be taken", [] { return Profile::instance().teamResults().gifts.empty(); });
    EXPECT_EQ(Profile::instance().teamResults().giftsPosted, 1);

    // A post that the server took but whose answer was lost is sent again and taken once.
    Profile::instance().teamResults().gifts.push_back({.offerType = 0,
        .period = Bought().startTime.unixSeconds(),
        .livesMinutes = 15,
        .team = TeamsManager::teamId()});
    Profile::Save();
    Restart();
    game().WaitFor("the repeat to be taken", [] { return Profile::instance().teamResults().gifts.empty(); });
    EXPECT_EQ(Profile::instance().teamResults().giftsPosted, 1) << "a repeat taken counts nothing more";

    Launch(2);
    EXPECT_EQ(GiftCards().size(), 1u);
    server::Database db(m_world.path() / "server.db");
    EXPECT_EQ(db.Number("SELECT count(*) FROM team_chat WHERE msg_type = 'team_sale'"), 1);
}

TEST_F(TeamsSalePlay, ThePopupOpensByItselfOnceADayAfterAWinAndTheLivesPopupLeadsToIt)
{
    ASSERT_TRUE(JoinTheTeamOfTheSecondDevice());
    game().Home();
    game().WaitFor("the sale", [] { return Sale().status() == TeamsSaleStatus::ACTIVE; });
    EXPECT_FALSE(Sale().IsGoingToShowPopup(false)) << "not before a won level";

    EXPECT_TRUE(OpensAfterAWin(game(), "teamsSale"));
    EXPECT_FALSE(OpensAfterAWin(game(), "teamsSale")) << "once a day";

    // One offer is left, which the popup that offers lives leads to; once it is bought, the sale is over.
    Bought().purchasedBronzeOffer = Bought().purchasedSilverOffer = true;
    game().Home();
    Profile::instance().lives().count = 2;
    game().Tap("LivesCounter");
    game().Until("getMoreLives");
    EXPECT_EQ(game().TextOf("UnlimitedLivesContainer/BuyButton/Label"), "Go!");
    game().Tap("UnlimitedLivesContainer/BuyButton");
    game().Until("teamsSale");
    Buy(game(), "GoldOfferCard/PurchaseButton");
    game().Home();
    EXPECT_EQ(Sale().status(), TeamsSaleStatus::OVER);
    EXPECT_FALSE(game().IsVisible("TeamsSaleButton"));
}

} // namespace
} // namespace rummage
