#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "features/events/challenges/pearl/PearlChallengeRedesignManager.h"
#include "features/events/challenges/warmup/WarmUpChallengeManager.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "gameflow/lostitems/LostItemsHooks.h"
#include "profile/events/ProfileChallenges.h"
#include "tests/scenarios/challenges/ChallengeTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// One entry of a panel as the player sees it: its picture, or its icon's name, and its number.
using Shown = std::pair<std::string, std::string>;

/// A player at level 60 on a Saturday when the pearl, weekly and warm-up challenges all run, past their start popups.
class LevelPanels : public ChallengeTest {
protected:
    void SetUp() override
    {
        Json config = Json::Object({{"pearlChallengeRedesign.enabled", true}, {"weeklyChallenge.enabled", true},
            {"warmUpChallenge.enabled", true}, {"flashSale.enabled", false}, {"endlessSale.enabled", false},
            {"customEndlessSale.enabled", false}});
        // Every board holds a few of the weekly goal items and of the warm-up items.
        for (int count = 0; count <= WeeklyChallengeManager::MAX_ITEMS_COUNT; ++count)
            config.Set(fmt::format("weeklyChallenge.itemCountWeight{}", count), count == 3 ? 1 : 0);
        for (int count = 0; count <= WarmUpChallengeManager::MAX_ITEMS_IN_LEVEL; ++count)
            config.Set(fmt::format("warmUpChallenge.itemCountWeight{}", count), count == 4 ? 1 : 0);
        Launch(60, config, DateTime(2026, 12, 19, 12));
        WinALevel();
        game().Home();
        ASSERT_TRUE(PearlChallengeRedesignManager::instance().CanCollectItems());
        ASSERT_TRUE(WeeklyChallengeManager::instance().IsChallengeActive());
        ASSERT_TRUE(WarmUpChallengeManager::instance().CanCollect());
    }

    /// Plays a level and picks up, by taps, every pearl, weekly and warm-up item on its board.
    void PlayAndPickUpTheChallengeItems()
    {
        game().Home();
        game().Play();
        for (const ItemType type : {ItemType::PEARL, ItemType::WEEKLY, ItemType::WARM_UP_ITEMS})
            ASSERT_GT(PickUpAll(game(), type), 0) << EnumName(type);
    }

    static std::string WarmUpPicture() { return WarmUpChallengeManager::instance().currentEvent()->eventItemIcon; }
    static std::string WeeklyPicture() { return WeeklyChallengeManager::instance().GoalItemPicture(); }

    /// The counters of the level-complete panel, in the order they pop in: its name and picture, and its number.
    std::vector<Shown> Counters()
    {
        std::vector<Shown> shown;
        for (const char* name : {"ObjectivesContainerTop", "ObjectivesContainerBottom"}) {
            const std::vector<Object*> row = game().FindVisible(name);
            for (Object* counter : row.empty() ? std::vector<Object*>() : row.front()->children()) {
                if (counter->isActiveInHierarchy())
                    shown.emplace_back(counter->name() + "=" + counter->Find("Icon")->Get<Image>()->picture(),
                        counter->Find("CounterText")->Get<Text>()->text());
            }
        }
        return shown;
    }

    /// The entries of the lost-items page: the icon that shows, with the picture it shows, and the number.
    std::vector<Shown> LostEntries()
    {
        std::vector<Shown> shown;
        for (int slot = 1; slot <= 4; ++slot) {
            const std::vector<Object*> found = game().FindVisible("LoseItemElement" + std::to_string(slot));
            if (found.empty())
                continue;
            std::string icon;
            for (Object* child : found.front()->Find("Icons")->children()) {
                if (child->isActiveInHierarchy())
                    icon += child->name() + "=" + child->GetInChildren<Image>()->picture();
            }
            const Object* amount = found.front()->Find("AmountText");
            shown.emplace_back(icon, amount->isActiveInHierarchy() ? amount->Get<Text>()->text() : "");
        }
        return shown;
    }

    static Json LastEvent(const Json& events, std::string_view name)
    {
        Json found;
        for (const Json& event : events.items()) {
            if (event["name"].asString() == name)
                found = event["params"];
        }
        return found;
    }
};

TEST_F(LevelPanels, AWonLevelCountsEachChallengesItemsAsTheLevelReportsThem)
{
    PlayAndPickUpTheChallengeItems();
    game().TakeEvents();
    game().Win();
    game().WaitFor("the counters", [&] { return game().IsVisible("ObjectivesContainer"); });
    game().Wait(3);
    const Json ended = LastEvent(game().TakeEvents(), "levelEnded");
    ASSERT_FALSE(ended.isNull());
    const int pearls = ended["pearlRedesignItemCollected"].asInt();
    const int weekly = ended["levelSeasonalItemsCollected"].asInt();
    const int warmUp = ended["warmUpItemCollected"].asInt();
    EXPECT_GT(pearls * weekly * warmUp, 0);
    EXPECT_THAT(Counters(),
        ElementsAre(Pair("PearlCounter=model:pearl", std::to_string(pearls)),
            Pair("WeeklyItemCounter=" + WeeklyPicture(), std::to_string(weekly)),
            Pair("WarmUpChallengeCounter=" + WarmUpPicture(), std::to_string(warmUp))));
}

TEST_F(LevelPanels, GivingALevelUpShowsTheChallengesItemsThatItWouldCostAndThenCostsThem)
{
    const int weeklyBefore = WeeklyChallengeManager::instance().CalcTotalTierItemsCollected();
    const int warmUpBefore = WarmUpChallengeManager::entry().itemsCollected;
    PlayAndPickUpTheChallengeItems();
    const int weekly = WeeklyChallengeManager::instance().levelItemsCollected;
    const int warmUp = WarmUpChallengeManager::instance().currencyLevelCollectCount;
    const int pearls = Level::current()->pearlsCollected();
    game().Tap("PauseButton");
    TapWhenThere("QuitButton");
    game().Until("levelQuitConfirmation");
    game().Wait(1);
    // Three entries leave no room for the life; the stars come last.
    EXPECT_THAT(LostEntries(),
        ElementsAre(Pair("WeeklyChallenge=" + WeeklyPicture(), std::to_string(weekly)),
            Pair("WarmUpChallengeIcon=" + WarmUpPicture(), std::to_string(warmUp)),
            Pair("PearlIcon=model:pearl", std::to_string(pearls)), Pair("StarIcon=Star", "")));

    while (game().top() == "levelQuitConfirmation")
        game().Tap("ConfirmButton");
    game().Home();
    EXPECT_EQ(WeeklyChallengeManager::instance().CalcTotalTierItemsCollected(), weeklyBefore);
    EXPECT_EQ(WarmUpChallengeManager::entry().itemsCollected, warmUpBefore);
}

} // namespace
} // namespace rummage
