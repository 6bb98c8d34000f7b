/*
 * Covers what the player sees of the season's missions: the order of the cards in the panel, the
 * notification that counts progress up, and the fit of each description on its card. Missions are
 * built by hand or taken from the real pool, shown through instantiated templates, and checked by
 * reading child objects found by name. Time in the notification test advances through explicit
 * runs, so the order of the runs and checks matters. The language test loads each language before
 * the card writes its text.
 */
#include "app/strings/StringManager.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "features/events/common/EventsCommon.h"
#include "features/missions/MissionKinds.h"
#include "features/passes/PassesFeature.h"
#include "features/passes/missions/SeasonPassMissionCard.h"
#include "features/passes/missions/SeasonPassMissionKinds.h"
#include "features/passes/missions/SeasonPassMissionNotificationCard.h"
#include "features/passes/missions/SeasonPassMissionsManager.h"
#include "features/passes/missions/SeasonPassScreenMissionPanel.h"
#include "tests/features/FeatureFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;

class SeasonPassMissionCardsTest : public FeatureFixture {
protected:
    void SetUp() override
    {
        Set("seasonPass.enabled", true);
        Set("seasonPass.minimumLevel", 1);
        // Supplies a small template holding just the panel element, which the tests instantiate by
        // the file's name without its extension.
        AddAsset("Templates/SeasonPassMissionsPanelFixture.xml", "<SeasonPassMissionsPanel/>");
        Launch();
    }

    void InstallFeatures() override
    {
        InstallEventsCommon(scene());
        InstallPasses(scene());
    }

    // The name selects the mission's kind and thereby its wording; the amount is the goal that the
    // card shows after the slash.
    static SeasonPassMission Mission(int amount, int keys = 10)
    {
        return {.name = "earn_x_stars", .type = "General", .amount = amount, .keysReward = keys};
    }
    static std::string TextOf(const Object& card, std::string_view child)
    {
        return Ref(card.Find(child))->Get<Text>()->text();
    }
    static bool IsShown(const Object& card, std::string_view child) { return Ref(card.Find(child))->isActive(); }
};

TEST_F(SeasonPassMissionCardsTest, ThePanelListsUnfinishedMissionsFirstTheNearestDoneOnTop)
{
    SeasonPassMissionsManager& missions = SeasonPassMissionsManager::instance();
    // The pairs are progress and goal. They mix finished and unfinished missions out of order, so
    // that a panel which simply kept the slot order would fail.
    const std::array<std::pair<int, int>, 6> counts{{{10, 10}, {3, 5}, {0, 4}, {2, 2}, {1, 8}, {4, 8}}};
    for (int slot = 0; slot < 6; ++slot) {
        missions.StartNewMission(slot, Mission(counts[slot].second));
        Profile::instance().seasonPassMissions().currentAmountProgress[slot] = counts[slot].first;
    }
    Object& panel = *Templates::Instantiate("SeasonPassMissionsPanelFixture", root());
    panel.Get<SeasonPassScreenMissionPanel>()->Init();
    Step();

    std::vector<std::string> shown;
    for (const Object* card : Ref(panel.Find("MissionsContainer/ScrollView/Content"))->children())
        shown.push_back(TextOf(*card, "ProgressText"));
    ASSERT_EQ(shown.size(), 6u);
    // The order follows the share done, not the number left: 3/5 is 0.6, 4/8 is 0.5, 1/8 is 0.125
    // and 0/4 is 0. By what is left, 1/8 with seven to go would come after 0/4 with four.
    EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 4), ElementsAre("3/5", "4/8", "1/8", "0/4"));
    // The two finished missions must come last, but their order between themselves is left open.
    EXPECT_THAT(std::vector(shown.begin() + 4, shown.end()), testing::UnorderedElementsAre("10/10", "2/2"));

    // A mission counted past its goal shows so, with the check mark for its reward.
    SeasonPassMissionCard& card = *Ref(panel.Find("SeasonPassMissionCard1"))->Get<SeasonPassMissionCard>();
    card.RefreshUI(Mission(10), 11);
    EXPECT_EQ(TextOf(card.object(), "ProgressText"), "11/10");
    EXPECT_TRUE(IsShown(card.object(), "CheckmarkIcon"));
    EXPECT_FALSE(IsShown(card.object(), "ObjectiveIcon"));
    EXPECT_EQ(TextOf(card.object(), "MissionTextContainer"), "Earn 10 stars");
}

TEST_F(SeasonPassMissionCardsTest, TheNotificationCountsUpCompletesOnceAndLeavesOrIsTappedAway)
{
    // Both callbacks are tied to this owner and capture the counters by reference, so all three
    // are declared before any card and outlive the runs below.
    const Tracked owner;
    int completed = 0;
    int closed = 0;
    const auto show = [&](int from, int to) {
        auto card = Templates::Instantiate<SeasonPassMissionNotificationCard>("SeasonPassNotificationCard", root());
        card->Init(Mission(10), from, to, {owner, [&](SeasonPassMissionNotificationCard&) { ++completed; }},
            {owner, [&](SeasonPassMissionNotificationCard&) { ++closed; }});
        return card;
    };

    // Starts at 7 and ends one past the goal of 10, to show that the count is held at the goal.
    auto card = show(7, 11);
    EXPECT_EQ(TextOf(card->object(), "ProgressText"), "7/10");
    // Runs through the whole first state and 0.4 seconds into the fill. Halfway from 7 to 10 is
    // 8.5, shown as the whole number 8.
    RunFor(SeasonPassMissionNotificationCard::STATE_DURATION()[0] + 0.4f);
    EXPECT_EQ(card->state(), SeasonPassMissionNotificationCard::State::BAR_FILLS);
    EXPECT_EQ(TextOf(card->object(), "ProgressText"), "8/10") << "halfway through the fill";
    RunFor(0.7f);
    EXPECT_EQ(TextOf(card->object(), "ProgressText"), "10/10") << "the count stops at the goal";
    EXPECT_EQ(completed, 1);
    RunFor(3);
    // The card removes itself once its states have run out, and the handle then tests false.
    // Closing must not report the completion again.
    EXPECT_FALSE(card);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(closed, 1);

    card = show(2, 5);
    Step();
    // A tap goes straight to the leaving state without waiting for the fill. The card still
    // reports its closing, so that count reaches two.
    card->object().Get<Button>()->OnClick.Raise();
    EXPECT_EQ(card->state(), SeasonPassMissionNotificationCard::State::OUT);
    RunFor(1);
    EXPECT_FALSE(card);
    EXPECT_EQ(completed, 1) << "short of its goal it never completes";
    EXPECT_EQ(closed, 2);
}

TEST_F(SeasonPassMissionCardsTest, EveryMissionOfThePoolIsWrittenOnOneLineOfItsCardInEveryLanguage)
{
    // The card may shrink a long description, but one that breaks onto a second line crowds its progress bar.
    // Each text is written for any amount: a goal of one must not read "Use Undo 1 times". The first-try wins, which
    // once shrank well below the cards around them, keep the card's own size.
    Object& panel = *Templates::Instantiate("SeasonPassMissionsPanelFixture", root());
    SeasonPassMissionCard& card = *Ref(panel.Find("SeasonPassMissionCard1"))->Get<SeasonPassMissionCard>();
    Text& text = *Ref(card.object().Find("MissionTextContainer"))->Get<Text>();
    Step();
    // Read after a step has been run on the new panel, and used as the limit for every text below.
    const float room = text.object().Get<RectTransform>()->rect().width();
    const std::vector<SeasonPassMission>& pool = SeasonPassMissionsManager::instance().pool();
    // With an empty pool the loops would check nothing and the test would pass.
    ASSERT_FALSE(pool.empty());
    for (const char* language : {"en", "es"}) {
        ASSERT_TRUE(StringManager::instance().LoadLanguage(language));
        for (const SeasonPassMission& mission : pool) {
            const SeasonPassMissionKind* kind = FindSeasonPassMissionKind(mission.name);
            ASSERT_TRUE(kind) << mission.name;
            // Rewrites the card in the language just loaded, so one card serves the whole pool.
            card.Init(mission, 0);
            // The preferred width is scaled to the size the text was shrunk to. A text 300 wide at
            // size 40 that is fitted to size 30 takes 300 * 30 / 40 = 225.
            EXPECT_LE(text.preferredWidth() * text.fittedFontSize() / text.fontSize(), room)
                << language << ": " << text.text();
            if (mission.name == MissionKinds::WIN_FIRST_TRY) {
                EXPECT_EQ(text.fittedFontSize(), text.fontSize()) << language << ": " << text.text();
            }
            if (mission.amount == 1) {
                // The added spaces let a lone 1 be found at either end of the text too, while
                // numbers such as 10 do not match.
                EXPECT_EQ((" " + text.text() + " ").find(" 1 "), std::string::npos) << language << ": " << text.text();
            }
        }
    }
}

} // namespace
} // namespace rummage
