/*
 * Follows compensation codes from their text form to what they pay. The first tests write and read
 * codes under a key of their own; the redeeming tests use the default key on a running economy and
 * look at the profile, in part after a restart. A code carries a message id, a kind and an amount
 * with a checksum behind them, and the id alone is kept as the record of a used code.
 */
#include "features/services/support/CompensationCode.h"
#include "engine/values/Strings.h"
#include "features/services/support/CompensationRedeemer.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/social/ProfileSupport.h"
#include "profile/social/ProfileTeams.h"
#include "tests/economy/EconomyTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using Result = CompensationRedeemer::Result;

TEST(CompensationCode, WritesSixteenSymbolsThatReadBackHoweverTyped)
{
    const CompensationCode code{"x7k2", 1, 500};
    const std::string written = code.Write("key");
    ASSERT_EQ(written.size(), CompensationCode::LENGTH);
    // Four symbols of id, two of kind and six of amount. The digits are in base 32 without some
    // letters that are easily misread: 500 is 15 * 32 + 20, written as f and m. The four symbols
    // after these are the checksum, which depends on the key.
    EXPECT_EQ(written.substr(0, 12), "x7k2010000fm");
    std::string aliased = written;
    // The swap runs over the checksum too, so look-alike letters have to be read as digits before
    // it is compared.
    std::ranges::replace(aliased, '1', 'l');
    std::ranges::replace(aliased, '0', 'O');
    const std::string upper = ToUpper(written);
    for (const std::string& typed : {written, upper,
             upper.substr(0, 4) + "-" + upper.substr(4, 4) + " - " + upper.substr(8, 4) + "  " + upper.substr(12),
             aliased}) {
        const auto read = CompensationCode::Read(typed, "key");
        ASSERT_TRUE(read) << typed;
        EXPECT_EQ(read->messageID, "x7k2");
        EXPECT_EQ(read->kind, 1);
        EXPECT_EQ(read->amount, 500);
    }
}

TEST(CompensationCode, RefusesWrongKeysChecksumsLengthsAndSymbols)
{
    const std::string written = CompensationCode{"ab12", 100, 0}.Write("key");
    std::string tampered = written;
    // Changes one symbol of the amount into another valid one, so that nothing but the checksum
    // can give it away.
    tampered[9] = tampered[9] == '1' ? '2' : '1';
    // The other texts are one symbol short, one too long, begin with a letter outside the
    // alphabet, or hold no symbols at all.
    for (const std::string& typed :
        {tampered, written.substr(0, 15), written + "0", "u" + written.substr(1), std::string(), std::string("----")})
        EXPECT_FALSE(CompensationCode::Read(typed, "key")) << typed;
    EXPECT_FALSE(CompensationCode::Read(written, "other key"));
}

class CompensationRedeeming : public EconomyTest {
protected:
    static std::string Code(int kind, int amount, std::string id = "q9zz")
    {
        return CompensationCode{std::move(id), kind, amount}.Write();
    }

    static const std::set<std::string>& redeemed() { return Profile::instance().support().messages; }
};

TEST_F(CompensationRedeeming, PaysOnceAlsoAfterARestart)
{
    const int coins = player().coins.value();
    ASSERT_EQ(CompensationRedeemer::Redeem(Code(1, 250)), Result::REDEEMED);
    EXPECT_EQ(player().coins.value(), coins + 250);
    // The id is stored in upper case whatever way it was typed; this is how the same code in
    // capitals is found as used on the next line.
    EXPECT_THAT(redeemed(), testing::ElementsAre("Q9ZZ"));
    EXPECT_EQ(CompensationRedeemer::Redeem(ToUpper(Code(1, 250))), Result::USED);

    Restart();
    Launch();
    EXPECT_EQ(player().coins.value(), coins + 250);
    EXPECT_EQ(CompensationRedeemer::Redeem(Code(1, 250)), Result::USED);
    // A code of the same kind and amount under another id is a new code and pays again.
    EXPECT_EQ(CompensationRedeemer::Redeem(Code(1, 250, "q9zy")), Result::REDEEMED);
    EXPECT_EQ(player().coins.value(), coins + 500);
}

TEST_F(CompensationRedeeming, MadeCodesCarryTheirLargestAmount)
{
    const CompensationCode made = CompensationCode::Make(107, CompensationCode::MAX_AMOUNT);
    EXPECT_NE(made.messageID.front(), '0');
    // The largest amount has to fit into the symbols of the amount, or a smaller one would be read
    // back.
    EXPECT_EQ(CompensationCode::Read(made.Write())->amount, CompensationCode::MAX_AMOUNT);
}

TEST_F(CompensationRedeeming, LivesComeInOneVoucher)
{
    ASSERT_EQ(CompensationRedeemer::Redeem(Code(2, 7)), Result::REDEEMED);
    ASSERT_EQ(lives().vouchers.size(), 1u);
    EXPECT_EQ(lives().vouchers.front().count, 7);
}

TEST_F(CompensationRedeeming, RefusesWhatTheGameCannotGiveWithoutSpendingTheCode)
{
    // Neither the passes nor an album are installed here; kinds past the list and empty rewards mean nothing.
    const std::pair<int, Result> cases[]
        = {{106, Result::UNAVAILABLE}, {14, Result::UNAVAILABLE}, {101, Result::UNAVAILABLE}, {23, Result::INVALID},
            {99, Result::INVALID}, {108, Result::INVALID}, {1, Result::UNAVAILABLE}};
    // Kind 1 is given an amount of 0, which leaves nothing to pay, while the other kinds ask for
    // 3.
    for (const auto& [kind, expected] : cases)
        EXPECT_EQ(CompensationRedeemer::Redeem(Code(kind, kind == 1 ? 0 : 3)), expected) << kind;
    // A refusal must leave no record, so the code can still be redeemed once the game is able to
    // give its reward.
    EXPECT_THAT(redeemed(), testing::IsEmpty());
}

TEST_F(CompensationRedeeming, RemovesAdsAndForgetsTheServerAccount)
{
    Profile::instance().server().token = "secret";
    Profile::instance().teams().teamId = 42;
    // The ids differ because a used one is refused. For kind 107 the amount is the level to set,
    // here 40.
    ASSERT_EQ(CompensationRedeemer::Redeem(Code(100, 0, "aaaa")), Result::REDEEMED);
    ASSERT_EQ(CompensationRedeemer::Redeem(Code(104, 0, "aaab")), Result::REDEEMED);
    ASSERT_EQ(CompensationRedeemer::Redeem(Code(107, 40, "aaac")), Result::REDEEMED);
    // The restart shows that the changes were saved and not just made in memory.
    Restart();
    Launch();
    EXPECT_TRUE(player().adsRemoved);
    EXPECT_EQ(Profile::instance().server().token, "");
    EXPECT_EQ(Profile::instance().teams().teamId, 0);
    EXPECT_EQ(Profile::instance().progress().savedLevel, 40);
}

} // namespace
} // namespace rummage
