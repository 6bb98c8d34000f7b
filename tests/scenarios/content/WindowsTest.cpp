// Every listed window opens in every language and at both ends of the phones' shapes, with every feature switched on
// and running, and with nothing missing, which would be a logged error: its texts inside their boxes and on screen,
// none a string id, no picture left empty, and, for a screen, its buttons clear of the banner ad. A new window is
// picked up by itself; add a row to ParamsOf if it needs parameters. The windows of features that run only on some
// days, or for a player in a team, are opened again on such a day and so, and must then show what they are about: add a
// row to OCCASIONS for a new one.
#include "ads/AdvertisingManager.h"
#include "app/strings/TextLocalization.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "features/teamchest/TeamChestManager.h"
#include "features/teams/TeamsManager.h"
#include "game/EveryFeature.h"
#include "gameflow/lostitems/LostItemsPanel.h"
#include "home/MainScreen.h"
#include "level/Level.h"
#include "level/data/LevelTypes.h"
#include "platform/ads/AdPlugin.h"
#include "store/purchases/PurchaseHelper.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <functional>
#include <map>
#include <regex>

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
        {"livesBankPopup", {{{"from_level", false}}}},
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

/// Popups that close as they open when what they show does not run on the driver's date: the passes' offers with no
/// pass of theirs, the calendar weeks outside their weeks, which OCCASIONS opens in them, the cross promotion before a
/// campaign is due, which OCCASIONS brings on, and the food truck's weekend sale on a weekday.
bool ClosesWithNothingToShow(const std::string& popup)
{
    return popup == "levelPassSalePopup" || popup == "levelPassSaleLastChancePopup"
        || popup == "seasonPassSaleLastChancePopup" || popup == "seasonStartPopup" || popup == "birthdayWeekPopup"
        || popup == "countdownEventWeekPopup" || popup == "crossPromotion" || popup == "foodTruckSalePopup";
}

/// A text that reads as a key of the string tables, "starTournamentTitle" or "star_chest", rather than as words.
bool IsStringID(const std::string& text)
{
    static const std::regex ID("[a-z][a-z0-9]+([A-Z_][A-Za-z0-9]*)+");
    return std::regex_match(text, ID) || (!text.empty() && StringManager::FindString(text));
}

/// The tools show the catalogue's own ids, which some string keys share, on purpose.

bool IsTool(const std::string& window)
{
    return window.starts_with("levelEditor") || window.starts_with("debug");
}

/// Windows whose words come only with what runs, which cannot run on the driver's date: the race's lanes fill on its
/// weekend and the team chest's keys with a team.
bool FillsOnlyWhenItRuns(const std::string& window)
{
    return window == "noLossRace" || window == "teamsChest";
}

/// A picture-less image that frames a picture of its own children, as a sale's button frames the sale's icon.
bool HoldsAPicture(const Object& image)
{
    for (const Object* child : image.children()) {
        const auto* inner = child->Get<Image>();
        if (child->isActiveInHierarchy() && inner && !inner->picture().empty())
            return true;
    }
    return false;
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
        EXPECT_FALSE(!IsTool(window.name()) && IsStringID(label->text())) << "a string id, " << where;
    }
}

bool IsUnder(const Object& object, const Object& ancestor)
{
    for (const Object* parent = object.parent(); parent; parent = parent->parent()) {
        if (parent == &ancestor)
            return true;
    }
    return false;
}

/// An empty label on a plate that is drawn for it alone, a pill, a button or a well with nothing else on it; or one
/// that the template gave a string that shows nothing. Labels left empty under a title or a picture of their own are
/// spares of a shared piece.
void ExpectWords(std::span<const CanvasItem> drawn)
{
    for (const CanvasItem& item : drawn) {
        const auto* label = dynamic_cast<const Text*>(item.graphic);
        if (!label || !label->text().empty())
            continue;
        const std::string where = item.object->path();
        const auto* localization = item.object->Get<TextLocalization>();
        EXPECT_FALSE(localization && !localization->stringID().empty())
            << "no words, " << where << ": " << localization->stringID();
        const Object* plate = item.object->parent();
        const auto isPlate = [&](const CanvasItem& other) {
            return other.object == plate && other.graphic && !dynamic_cast<const Text*>(other.graphic);
        };
        const auto showsMore = [&](const CanvasItem& other) {
            const auto* text = dynamic_cast<const Text*>(other.graphic);
            return other.graphic && other.object != item.object && IsUnder(*other.object, *plate)
                && (!text || !text->text().empty());
        };
        if (plate && std::ranges::any_of(drawn, isPlate) && std::ranges::none_of(drawn, showsMore)) {
            ADD_FAILURE() << "no words on their plate, " << where;
        }
    }
}

/// Of what is drawn: a text that runs off the screen, unless a list or a mask clips it on purpose, and an image with
/// room for a picture and none in it, an empty box where one was meant to be.
void ExpectDrawnWhole(Object& window, bool itRuns = false)
{
    const Rect canvas = Display::canvas();
    std::vector<CanvasItem> drawn;
    for (const CanvasItem& item : Canvas::Collect(window)) {
        const Rect rect = item.object->Get<RectTransform>()->worldRect();
        if (item.opacity <= 0 || rect.width() <= 1 || rect.height() <= 1)
            continue;
        drawn.push_back(item);
        const std::string where = item.object->path();
        const auto* image = dynamic_cast<const Image*>(item.graphic);
        if (image && !HoldsAPicture(*item.object)) {
            EXPECT_FALSE(image->picture().empty()) << "no picture, " << where;
        }
        const auto* label = dynamic_cast<const Text*>(item.graphic);
        if (label && !label->text().empty() && !item.mask && !item.object->GetInParents<ScrollView>()) {
            const Rect box = rect.Expanded(Vec2(-1));
            EXPECT_TRUE(canvas.Contains(box.min) && canvas.Contains(box.max))
                << "off the screen, " << where << ": " << label->text();
        }
    }
    if (itRuns || !FillsOnlyWhenItRuns(window.name()))
        ExpectWords(drawn);
}

void ExpectWhole(Object& window, bool itRuns = false)
{
    ExpectTextsToFit(window);
    ExpectDrawnWhole(window, itRuns);
}

/// While the banner ad shows. Buttons in a scrolled list may pass under it, and so may the foot of one that takes a tap
/// anywhere on the window, as a tutorial's; the rest of the window must stand clear.
void ExpectButtonsAboveTheBanner(Object& window)
{
    if (!AdvertisingManager::instance().bannerShowing())
        return;
    const Rect whole = window.Get<RectTransform>()->worldRect();
    const float bannerTop = whole.min.y + AdPlugin::bannerHeight();
    for (const Button* button : window.GetAllInChildren<Button>()) {
        const Object& object = button->object();
        const Rect rect = button->rectTransform().worldRect();
        const bool takesAnyTap = rect.width() >= whole.width() - 1 && rect.height() >= whole.height() / 2;
        if (!object.isActiveInHierarchy() || object.GetInParents<ScrollView>() || takesAnyTap)
            continue;
        EXPECT_GE(rect.min.y, bannerTop - 1) << object.path();
    }
}

/// Each page of what giving up a level costs, turned to in turn: every piece drawn on the page that faces the player
/// lies within the frame that the pages slide through, which would otherwise cut it off. A revive offer shows them
/// once its close button has been pressed.
void ExpectEveryLostItemsPageWhole(Driver& game, Popup& popup)
{
    auto* panel = popup.object().GetInChildren<LostItemsPanel>();
    if (!panel)
        return;
    if (!panel->object().isActiveInHierarchy()) {
        popup.OnClick("CloseButton");
        game.Step();
    }
    if (!panel->object().isActiveInHierarchy())
        return;
    Object& pages = *panel->Bind("Pages");
    do {
        // The page has turned and its illustrations have settled.
        game.Wait(1);
        const Rect frame = pages.parent()->Get<RectTransform>()->worldRect().Expanded(Vec2(1));
        for (Object* page : pages.children()) {
            const Rect pageRect = page->Get<RectTransform>()->worldRect();
            if (!page->isActiveInHierarchy() || !frame.Contains(pageRect.center()))
                continue;
            for (const CanvasItem& item : Canvas::Collect(*page)) {
                const Rect rect = item.object->Get<RectTransform>()->worldRect();
                if (item.opacity <= 0 || rect.width() <= 1 || rect.height() <= 1)
                    continue;
                EXPECT_TRUE(frame.Contains(rect.min) && frame.Contains(rect.max))
                    << "past its page, " << item.object->path();
            }
        }
    } while (panel->TryPlayNext());
}

/// A device: its language, by its English name, and its screen, as 9:16 or 9:21.
struct Device {
    const char* language;
    glm::ivec2 size;
    const char* name;

    friend void PrintTo(const Device& device, std::ostream* out) { *out << device.name; }
};

class EveryWindow : public testing::TestWithParam<Device> {
protected:
    /// The home's chain starts the events that count wins, such as star rise, and a win puts the player into the
    /// tournaments and unlocks what opens on a level's end.
    void SetUp() override
    {
        game.Home();
        game.Play();
        game.Win();
        game.Home();
        ASSERT_EQ(StringManager::instance().currentLanguageID(),
            std::string_view(GetParam().language) == "Spanish" ? "es" : "en");
    }

    Driver game{{.profile = PlayerAtLevel(LEVEL),
        .size = GetParam().size,
        .language = GetParam().language,
        .config = EveryFeatureOn()}};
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
            if (!popups.GetPopup(id) && ClosesWithNothingToShow(id))
                continue;
            ASSERT_TRUE(popups.GetPopup(id));
            const Ref<Object> popup = popups.GetPopup(id)->object();
            game.Wait(1);
            // It waits out a cooldown, and has none to wait out here.
            if (id == "firstTryChallengeCooldown")
                continue;
            // The season's last chance belongs to the days after its season, and the season runs: it has no rewards
            // to show yet.
            if ((ClosesWithNothingToShow(id) && game.top() != id) || id == "seasonPassSaleLastChancePopup") {
                if (game.top() == id)
                    popups.Close();
                game.Step();
                continue;
            }
            ASSERT_EQ(game.top(), id);
            ExpectWhole(*popup);
            ExpectEveryLostItemsPageWhole(game, *popups.GetPopup(id));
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
                // What moves in has settled by then.
                if (frame == 41)
                    ExpectDrawnWhole(screens.GetCurrentScreen()->object());
                ExpectButtonsAboveTheBanner(screens.GetCurrentScreen()->object());
            }
        }
        // Nothing opens over the home by itself once the level's popups are done, so it is looked at whole.
        if (id == MainScreen::NAME) {
            EXPECT_EQ(screens.currentScreenName(), id);
        }
        PopupManager::instance().Close();
    }
}

const auto DEVICES
    = testing::Values(Device{"English", {540, 960}, "EnglishAt9By16"}, Device{"Spanish", {540, 960}, "SpanishAt9By16"},
        Device{"English", {540, 1260}, "EnglishAt9By21"}, Device{"Spanish", {540, 1260}, "SpanishAt9By21"});

INSTANTIATE_TEST_SUITE_P(Devices, EveryWindow, DEVICES, [](const auto& info) { return info.param.name; });

/// The names that a window's close button goes by.
constexpr std::string_view CLOSE_BUTTONS[] = {"CloseButton", "ExitButton"};

/// Windows that show a close button and yet take the back key in a way of their own, each with its reason.
const std::map<std::string, std::string, std::less<>> BACK_KEY_OF_THEIR_OWN = {
    {"dailyBonus", "the back key closes it only once the day's bonus has been taken"},
};

/// The first close button of the window that a finger can reach, by its path from the window; empty when none shows.
std::string CloseButtonOf(const Driver& game, const Object& window)
{
    for (const std::string_view name : CLOSE_BUTTONS) {
        const std::string path = fmt::format("{}/{}", window.name(), name);
        if (game.CanTap(path))
            return path;
    }
    return {};
}

/// A window's back key, pressed where its close button shows: the window leaves, as the button makes it. Where it
/// stays, the button is tapped too, and must leave it there as well.
class EveryWindowsBackKey : public testing::Test {
protected:
    void SetUp() override
    {
        game.Play();
        game.Win();
        game.Home();
    }

    /// Presses back on the window on top, then, if it stayed, its close button. `isOnTop` tells whether it is.
    void ExpectBackAsClose(const std::string& id, const Object& window, const std::function<bool()>& isOnTop)
    {
        const std::string close = CloseButtonOf(game, window);
        if (close.empty())
            return;
        // A text field that has the focus takes the first back key, as the phone's keyboard does.
        if (InputField::focused())
            game.Back();
        game.Back();
        game.Wait(1);
        // What the key began, an animation over the button say, is the key's own way.
        if (!isOnTop() || !game.CanTap(close))
            return;
        game.Tap(close);
        game.Wait(1);
        const auto own = BACK_KEY_OF_THEIR_OWN.find(id);
        if (own == BACK_KEY_OF_THEIR_OWN.end()) {
            EXPECT_TRUE(isOnTop()) << "the back key left it open, and " << close << " closes it";
        }
    }

    /// Back in a level whose clock stands still, as the level's own popups need one.
    void BackToALevel()
    {
        while (PopupManager::instance().showing()) {
            PopupManager::instance().Close();
            game.Step();
        }
        if (Level::current() && ScreenManager::instance().currentScreenName() == "game")
            return;
        game.Home();
        game.Play();
        Level::current()->setTimerTicking(false);
    }

    Driver game{{.profile = PlayerAtLevel(LEVEL), .config = EveryFeatureOn()}};
};

TEST_F(EveryWindowsBackKey, ClosesAPopupAsItsCloseButtonDoes)
{
    PopupManager& popups = PopupManager::instance();
    BackToALevel();
    for (const std::string& id : popups.stack().listedNames()) {
        SCOPED_TRACE(id);
        popups.Show(id, {}, ParamsOf(id).front());
        game.Wait(1);
        if (game.top() == id && id != "firstTryChallengeCooldown")
            ExpectBackAsClose(id, popups.GetPopup(id)->object(), [&] { return game.top() == id; });
        BackToALevel();
    }
}

TEST_F(EveryWindowsBackKey, LeavesAScreenAsItsCloseButtonDoes)
{
    ScreenManager& screens = ScreenManager::instance();
    for (const std::string& id : screens.stack().listedNames()) {
        SCOPED_TRACE(id);
        screens.SetScreen(id, {}, true);
        game.Wait(2);
        if (screens.currentScreenName() == id && !PopupManager::instance().showing())
            ExpectBackAsClose(id, screens.GetCurrentScreen()->object(),
                [&] { return screens.currentScreenName() == id && !PopupManager::instance().showing(); });
        while (PopupManager::instance().showing()) {
            PopupManager::instance().Close();
            game.Step();
        }
        screens.SetScreen(MainScreen::NAME, {}, true);
        game.Wait(1);
    }
}

/// What a window shows of a feature that is not running: a countdown at its end, or a bonus of nothing.
bool ReadsAsNotRunning(const std::string& text)
{
    static const std::regex NOTHING("(0?0:)?0?0:00|\\+0%");
    return std::regex_match(text, NOTHING);
}

/// A window that has something to show only while its feature runs, or once the player has what it lists, and the
/// object that it then shows; empty when its texts say enough.
struct FilledWindow {
    const char* id;
    const char* filledWith = "";
    /// A part whose pieces, as drawn, stay on the panel that it lies on: none pokes past the panel's edges.
    const char* staysOnItsPanel = "";
};

void ExpectPiecesOnTheirPanel(Object& window, std::string_view path)
{
    Object* part = window.Find(path);
    ASSERT_TRUE(part && part->parent()) << path;
    const Rect edges = part->parent()->Get<RectTransform>()->worldRect().Expanded(Vec2(1));
    for (const CanvasItem& item : Canvas::Collect(*part)) {
        const Rect rect = item.object->Get<RectTransform>()->worldRect();
        if (item.opacity <= 0 || rect.width() <= 1 || rect.height() <= 1)
            continue;
        EXPECT_TRUE(edges.Contains(rect.min) && edges.Contains(rect.max)) << "past its panel, " << item.object->path();
    }
}

/// A moment at which a few features run, what the player has done by then, and the remote values that schedule a
/// feature which ships without a schedule of its own.
struct Occasion {
    const char* name;
    DateTime now;
    std::vector<FilledWindow> windows;
    void (*prepare)(Driver&) = nullptr;
    std::vector<std::pair<const char*, int>> settings = {};
};

Json EveryFeatureOnAnd(const std::vector<std::pair<const char*, int>>& settings)
{
    Json config = EveryFeatureOn();
    for (const auto& [key, value] : settings)
        config.Set(key, value);
    return config;
}

/// Founds a team of the player's own, which the team's windows and the team chest then show.
void FoundATeam(Driver& game)
{
    game.WaitFor("the team service", [] {
        const TeamsManager* teams = TeamsManager::existing();
        return teams && teams->status() == TeamsStatus::ACTIVE && TeamsManager::userLightId() != 0;
    });
    Tracked owner;
    int answers = 0;
    TeamsManager::instance().CreateTeam("Diggers", "We dig", 3, 0, false, {owner, [&answers](int) { ++answers; }});
    game.WaitFor("the new team", [&answers] { return answers == 1; });
    ASSERT_NE(TeamsManager::teamId(), 0);
    // Read by its number, as the team's details show it.
    TeamsManager::instance().ReadTeam(
        {owner, [&answers](bool, const ReadTeamResponse&) { ++answers; }}, TeamsManager::teamId(), false);
    game.WaitFor("the team's members", [&answers] { return answers == 2; });
    game.WaitFor("the team chest", [] { return TeamChestManager::instance().IsTeamChestActive(); });
}

/// Buys a product of the store's points programme, whose rewards the home screen then lists.
void BuyWithStorePoints(Driver& game)
{
    PurchaseHelper::Start("playPointsBundle", {}, {});
    game.Wait(0.6f);
    game.Tap("TestStoreSheet/BuyButton");
    game.Until("playPoints");
}

const Occasion OCCASIONS[] = {
    // The weekend: the sales and events from Friday to Monday, the passes from Friday, the holiday season's events.
    {"Saturday", DateTime(2026, 12, 19, 12, 0, 0),
        {{"generalStoreSalePopup"}, {"flashSaleGeneralStoreSalePopup"}, {"mixAndMatchSaleScreen", "SaleCard01"},
            {"endlessSale"}, {"endlessSaleWinter"}, {"customEndlessSale"}, {"customEndlessSalePartyPopup"},
            {"foodTruckSalePopup"}, {"noLossRace"}, {"noLossRaceStart"}, {"pearlChallengeRedesign"},
            {"pearlChallengeRedesignStart"}, {"pearlChallengeRedesignReminder"}, {"pinataPartyStartPopup"},
            {"pinataPartyScreen"}, {"pinataPartySalePopup"}, {"communityCollectionStart"},
            {"communityCollectionScreen", "PersonalProgressContainer/Text", "PersonalProgressContainer/ProgressBar"},
            {"cardsShuffleStart"}, {"cardsShuffleChristmasScreen"}, {"levelPassScreen"}}},
    // Midweek: the win-streak tournament from Wednesday, and the pick-one sale on the day before its Friday.
    {"Thursday", DateTime(2026, 12, 17, 12, 0, 0), {{"pickOneSale"}, {"winStreakStarted"}, {"winStreakScreen"}}},
    {"InATeam", DateTime(2026, 12, 15, 12, 0, 0),
        {{"teamsInfo", "AdminPanel"}, {"teamsChest"}, {"teamChestStarted"}, {"teamsSale"}}, FoundATeam,
        {{"teamsSale.dayOfWeek", 3}, {"teamsSale.durationHours", 48}}},
    // The popups that the home screen opens most, at their tallest, over its banner ad.
    {"AtHome", DateTime(2026, 12, 19, 12, 0, 0), {{"preGame", "PlayButton"}, {"settings", "PlayerIDButton"}}},
    // The calendar's weeks: the countdown to the new year and the game's birthday.
    {"CountdownWeek", DateTime(2026, 12, 27, 12, 0, 0), {{"countdownEventWeekPopup"}}},
    {"BirthdayWeek", DateTime(2027, 3, 15, 12, 0, 0), {{"birthdayWeekPopup"}}},
    // The calendar's seasonal sales, each from the first day of its season.
    {"NewYear", DateTime(2026, 12, 30, 12, 0, 0), {{"seasonalSaleParty"}}},
    {"Halloween", DateTime(2027, 10, 26, 12, 0, 0), {{"seasonalSaleSpooky"}}},
    {"AfterStorePoints", DateTime(2026, 12, 15, 12, 0, 0), {{"playPoints", "Rewards/RewardAmountText"}},
        BuyWithStorePoints},
    // The cross promotion's campaign, which a won level brings on when every victory is due one.
    {"CrossPromotion", DateTime(2026, 12, 15, 12, 0, 0), {{"crossPromotion", "Picture"}}, nullptr,
        {{"crossPromotion.popups.victoryInterval", 1}}},
};

void ExpectFilled(Object& window)
{
    for (const Text* label : window.GetAllInChildren<Text>()) {
        if (label->object().isActiveInHierarchy()) {
            EXPECT_FALSE(ReadsAsNotRunning(label->text())) << label->object().path() << ": " << label->text();
        }
    }
}

class EveryTimedWindow : public testing::TestWithParam<std::tuple<Device, int>> {
protected:
    const Device& device() const { return std::get<0>(GetParam()); }
    const Occasion& occasion() const { return OCCASIONS[std::get<1>(GetParam())]; }

    Driver game{{.profile = PlayerAtLevel(LEVEL),
        .now = occasion().now,
        .size = device().size,
        .language = device().language,
        .config = EveryFeatureOnAnd(occasion().settings)}};
};

TEST_P(EveryTimedWindow, OpensFilledWhileItsFeatureRuns)
{
    // A won level unlocks the sales; the features that ask the server have their answers a few seconds on.
    game.Home();
    game.Play();
    game.Win();
    game.Home();
    game.Wait(5);
    if (occasion().prepare)
        occasion().prepare(game);
    const auto screens = ScreenManager::instance().stack().listedNames();
    for (const auto& [id, filledWith, staysOnItsPanel] : occasion().windows) {
        SCOPED_TRACE(id);
        const bool isScreen = std::ranges::find(screens, id) != screens.end();
        if (game.top() != id) {
            if (isScreen)
                ScreenManager::instance().SetScreen(id, {}, true);
            else
                PopupManager::instance().Show(id);
        }
        // A screen whose event does not run leads home by itself as it settles.
        game.Wait(2);
        ASSERT_EQ(game.top(), id);
        Object& window = isScreen ? ScreenManager::instance().GetCurrentScreen()->object()
                                  : PopupManager::instance().GetPopup(id)->object();
        ExpectWhole(window, true);
        ExpectFilled(window);
        ExpectButtonsAboveTheBanner(window);
        if (*filledWith) {
            EXPECT_TRUE(game.IsVisible(filledWith)) << filledWith;
        }
        if (*staysOnItsPanel)
            ExpectPiecesOnTheirPanel(window, staysOnItsPanel);
        if (isScreen)
            ScreenManager::instance().SetScreen(MainScreen::NAME, {}, true);
        else
            PopupManager::instance().Close();
        game.Wait(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, EveryTimedWindow,
    testing::Combine(DEVICES, testing::Range(0, static_cast<int>(std::size(OCCASIONS)))), [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + OCCASIONS[std::get<1>(info.param)].name;
    });

} // namespace
} // namespace rummage
