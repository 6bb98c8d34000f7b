// Every listed window opens in every language with nothing missing, which would be a logged error, with its texts
// inside their boxes, and, for a screen, with its buttons clear of the banner ad. A new window is picked up by itself;
// add a row to ParamsOf if it needs parameters.
#include "ads/AdvertisingManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "level/Level.h"
#include "level/data/LevelTypes.h"
#include "platform/ads/AdPlugin.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

/// Every feature has unlocked by then.
constexpr int LEVEL = 45;

Params Message(std::string_view title, std::string_view body, std::string_view confirm = {})
{
    Params params{{"title", StringManager::GetString(title)}, {"body", StringManager::GetString(body)}};
    return confirm.empty() ? params : params.Set("confirm", StringManager::GetString(confirm));
}

std::vector<Params> Each(const std::string& key, std::initializer_list<const char*> values)
{
    std::vector<Params> all;
    for (const char* value : values)
        all.push_back({{key, value}});
    return all;
}

/// One for each of the popup's looks.
std::vector<Params> ParamsOf(const std::string& popup)
{
    const Params atStake{{"levelBadge", LevelBadge::NONE}, {"revivesCount", 0}, {"coinsCollected", 12}};
    const Params lastRevive{{"levelBadge", LevelBadge::HARD}, {"revivesCount", 2}};
    const std::map<std::string, std::vector<Params>> table = {
        {"boosterUnlocked", Each("boost", {"magnet", "undo", "shuffle", "freezeTime", "superLightning", "extraTime"})},
        {"notEnoughBoosters", Each("boost", {"magnet", "undo", "shuffle", "freezeTime"})},
        {"preGameBoostersBuy", Each("boost", {"superLightning", "extraTime"})},
        {"chestObjective", Each("chest_type", {"star_chest", "level_chest"})},
        {"getMoreLives", {{{"from_level", false}}}},
        {"settings", {{{"inGame", false}}, {{"inGame", true}}}},
        {"profileEditPopup", {{{"isFTUE", false}}, {{"isFTUE", true}}}},
        {"purchaseFeedback", {{{"isFreeGift", false}}, {{"isFreeGift", true}}}},
        {"pause", {atStake}},
        {"levelQuitConfirmation", {atStake}},
        {"levelFailed", {atStake, lastRevive}},
        {"timeUp", {atStake, lastRevive}},
        {"timeUpFreePopup", {atStake}},
        {"collectorFull", {atStake, lastRevive}},
        {"collectorFullFreePopup", {atStake}},
        {"serverResponse", {Message("serverTitleMessageOops", "serverBodyMessageOops", "teamsMessageOK")}},
        {"suggestedUpdate",
            {Message("suggestedUpdatePopupTitle", "suggestedUpdatePopupBody"),
                Message("suggestedUpdatePopupTitle", "suggestedUpdatePopupSaveProgressBody")}},
        {"deepLinkRewardError",
            {Message("deepLinkErrorTitle", "deepLinkErrorBody"),
                Message("deepLinkErrorTitle", "deepLinkErrorExpiredBody")}},
        {"purchaseFailed",
            {Message("purchaseFailedPopupTitle", "purchaseFailedPopupBody", "purchaseFailedPopupOK"),
                Message("purchaseFailedPopupTitle", "purchaseOfflineFailedPopupBody",
                    "purchaseOfflineFailedPopupTryAgain")}},
        {"saveProgressFeedback",
            {Message("saveProgressFeedbackFailedConnectionTitle", "saveProgressFeedbackFailedConnectionBody",
                "saveProgressFeedbackFailedConnectionButton")}},
    };
    const auto row = table.find(popup);
    return row != table.end() ? row->second : std::vector<Params>(1);
}

bool ClosesWithoutAPass(const std::string& popup)
{
    return popup == "levelPassSalePopup" || popup == "levelPassSaleLastChancePopup"
        || popup == "seasonPassSaleLastChancePopup" || popup == "seasonStartPopup";
}

/// Pages that are scrolled out of sight count too.
void ExpectTextsToFit(Object& window)
{
    for (const Text* label : window.GetAllInChildren<Text>()) {
        if (!label->object().isActiveInHierarchy())
            continue;
        const std::string where = label->object().path() + ": " + label->text();
        EXPECT_FALSE(label->overflows()) << where;
        EXPECT_EQ(label->text().find_first_of("{}"), std::string::npos) << "unfilled, " << where;
    }
}

/// While the banner ad shows. Buttons in a scrolled list may pass under it; the rest of the screen must stand clear.
void ExpectButtonsAboveTheBanner(Object& screen)
{
    if (!AdvertisingManager::instance().bannerShowing())
        return;
    const float bannerTop = screen.Get<RectTransform>()->worldRect().min.y + AdPlugin::bannerHeight();
    for (const Button* button : screen.GetAllInChildren<Button>()) {
        const Object& object = button->object();
        if (!object.isActiveInHierarchy() || object.GetInParents<ScrollView>())
            continue;
        EXPECT_GE(button->rectTransform().worldRect().min.y, bannerTop - 1) << object.path();
    }
}

class EveryWindow : public testing::TestWithParam<const char*> {
protected:
    /// A win puts the player into the tournaments.
    void SetUp() override
    {
        game.Play();
        game.Win();
        game.Home();
        ASSERT_EQ(
            StringManager::instance().currentLanguageID(), std::string_view(GetParam()) == "Spanish" ? "es" : "en");
    }

    Driver game{{.profile = PlayerAtLevel(LEVEL), .language = GetParam()}};
};

TEST_P(EveryWindow, OfThePopupsOpensWithItsTextsInTheirBoxes)
{
    game.Play();
    // Every popup is held open for a second, which adds up to more than the level lasts: its clock stands still.
    Level::current()->setTimerTicking(false);
    PopupManager& popups = PopupManager::instance();
    ASSERT_FALSE(popups.stack().listedNames().empty());
    for (const std::string& id : popups.stack().listedNames()) {
        SCOPED_TRACE(id);
        for (const Params& params : ParamsOf(id)) {
            popups.Show(id, {}, params);
            ASSERT_TRUE(popups.GetPopup(id));
            const Ref<Object> popup = popups.GetPopup(id)->object();
            game.Wait(1);
            // It waits out a cooldown, and has none to wait out here.
            if (id == "firstTryChallengeCooldown")
                continue;
            // The passes' offers close by themselves while no pass runs, their time being up.
            if (ClosesWithoutAPass(id)) {
                if (game.top() == id)
                    popups.Close();
                game.Step();
                continue;
            }
            ASSERT_EQ(game.top(), id);
            ExpectTextsToFit(*popup);
            popups.Close();
            game.Step();
        }
    }
}

TEST_P(EveryWindow, OfTheScreensOpensWithItsTextsInTheirBoxesAndButtonsAboveTheBanner)
{
    ScreenManager& screens = ScreenManager::instance();
    ASSERT_FALSE(screens.stack().listedNames().empty());
    for (const std::string& id : screens.stack().listedNames()) {
        SCOPED_TRACE(id);
        screens.SetScreen(id, {}, true);
        // The splash screen soon moves on by itself.
        for (int frame = 0; frame < 60 && screens.currentScreenName() == id; ++frame) {
            game.Step();
            if (frame % 20 == 1) {
                ExpectTextsToFit(screens.GetCurrentScreen()->object());
                ExpectButtonsAboveTheBanner(screens.GetCurrentScreen()->object());
            }
        }
        PopupManager::instance().Close();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, EveryWindow, testing::Values("English", "Spanish"), [](const auto& info) { return info.param; });

} // namespace
} // namespace rummage
