// A popup that a message covers comes back as its opener showed it: the same choices, and one answer to the opener.
// Add a row for a popup whose parameters change what it offers or what it answers.
#include "app/windows/PopupManager.h"
#include "game/EveryFeature.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/economy/ProfileLives.h"
#include "tests/driver/Driver.h"
#include "tests/driver/EndedEvents.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

struct Row {
    const char* id;
    /// What its opener shows it with.
    Params params;
    /// A child that this showing offers, and one that it does not.
    const char* shown;
    const char* hidden;
    /// What the player then taps, and whether the opener hears that as canceled; none taps nothing, and the opener
    /// hears nothing.
    const char* button = nullptr;
    bool canceled = false;
    DateTime now = DateTime(2026, 12, 19, 12, 0, 0);
    /// What the player has before the popup opens.
    void (*prepare)() = nullptr;

    friend void PrintTo(const Row& row, std::ostream* out) { *out << row.id; }
};

/// No life left, and coins for a refill.
void OutOfLives()
{
    Profile::instance().lives().count = 0;
    Profile::instance().player().coins = 5000;
}

const Row ROWS[] = {
    // A player of a team who must choose a name may not leave without one.
    {.id = "nickname", .params = {{"clearNameTextfield", true}}, .shown = "ConfirmButton", .hidden = "CloseButton"},
    // The form that tells of a picture event yet to come leads nowhere.
    {.id = "pictureEventStart",
        .params = {{"isInfo", true}},
        .shown = "StartButton",
        .hidden = "TimerContainer",
        .button = "StartButton",
        .canceled = true},
    // A player without a team is asked to join one for the chest.
    {.id = "teamChestStarted",
        .params = {{"isCallToAction", true}},
        .shown = "JoinButton",
        .hidden = "StartButton",
        .button = "JoinButton",
        .now = DateTime(2026, 12, 15, 12, 0, 0)},
    // Out of lives, the home screen's offer of more leads on to the level once they are refilled.
    {.id = "getMoreLives",
        .params = {{"from_level", false}},
        .shown = "RefillLivesButton",
        .hidden = "FreeLivesButton",
        .button = "RefillLivesButton",
        .prepare = OutOfLives},
};

/// Shows a failed payment's message over the top popup, and puts it away.
void CoverAndUncover(Driver& game)
{
    ShowAFailedPayment();
    game.Wait(1);
    ASSERT_EQ(game.top(), "purchaseFailed");
    game.Back();
    game.Wait(1);
}

class APopupComingBack : public testing::TestWithParam<Row> {
protected:
    const Row& row() const { return GetParam(); }
    /// That child of the popup, not one of the same name beneath it.
    std::string In(const char* child) const { return std::string(row().id) + "/" + child; }

    Driver game{{.profile = PlayerAtLevel(45), .now = row().now, .config = EveryFeatureOn()}};
};

TEST_P(APopupComingBack, OffersWhatItsOpenerAskedForAndAnswersItOnce)
{
    game.Home();
    if (row().prepare)
        row().prepare();
    Tracked opener;
    std::vector<bool> answers;
    PopupManager::instance().Show(
        row().id, {opener, [&answers](bool canceled) { answers.push_back(canceled); }}, row().params);
    game.Wait(1);
    ASSERT_EQ(game.top(), row().id);
    for (int covered = 0; covered < 2; ++covered) {
        CoverAndUncover(game);
        ASSERT_EQ(game.top(), row().id);
        EXPECT_TRUE(game.IsVisible(In(row().shown))) << covered;
        EXPECT_FALSE(game.IsVisible(In(row().hidden))) << covered;
    }
    if (row().button) {
        game.Tap(In(row().button));
        game.Wait(1);
        EXPECT_THAT(answers, testing::ElementsAre(row().canceled));
    } else {
        // The dimmed background stands for the close button.
        game.TapAt({270, 60});
        game.Wait(1);
        EXPECT_EQ(game.top(), row().id);
        EXPECT_THAT(answers, testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, APopupComingBack, testing::ValuesIn(ROWS), [](const auto& info) { return info.param.id; });

// The automatic popups after a won level, each covered by a message once as it comes: each still answers its opener,
// which leads on to the next, and the chain ends with the play button.
TEST(TheHomeChain, LeadsToThePlayButtonThoughAMessageCoversEachOfItsPopups)
{
    Driver game{{.profile = PlayerAtLevel(45), .now = DateTime(2026, 12, 19, 12, 0, 0), .config = EveryFeatureOn()}};
    game.Home();
    game.Play();
    game.Win();
    std::vector<std::string> covered;
    game.Home([&] {
        const std::string top = game.top();
        if (PopupManager::instance().currentPopupName() == top && top != "purchaseFailed"
            && std::ranges::count(covered, top) == 0) {
            covered.push_back(top);
            CoverAndUncover(game);
            EXPECT_EQ(game.top(), top) << "the popup did not come back";
        }
        return false;
    });
    EXPECT_GE(covered.size(), 2u) << testing::PrintToString(covered);
    EXPECT_TRUE(game.CanTap("ButtonPlay"));
}

} // namespace
} // namespace rummage
