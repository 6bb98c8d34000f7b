#include "app/windows/PopupManager.h"
#include "backend/OnlineTimeManager.h"
#include "tests/scenarios/debugmenu/DebugMenuTest.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"

#include <set>

namespace rummage {
namespace {

class RootEntriesTest : public DebugMenuTest {
protected:
    /// The entries of the root, in its order.
    std::vector<std::string> RootEntries()
    {
        PopupManager::instance().Show("debug");
        game().Until("debug");
        std::vector<std::string> entries = ShownRows();
        game().Back();
        game().Until("mainScreen");
        return entries;
    }

    /// The buttons of the top page, by name, in its order.
    static std::vector<std::string> Buttons()
    {
        std::vector<std::string> names;
        for (const Object* row : PopupManager::instance().GetCurrentPopup()->object().Find("Content")->children()) {
            if (row->isActive() && row->Get<DebugButtonControl>())
                names.push_back(row->name());
        }
        return names;
    }

    /// Taps every button of every page but those that leave the game on purpose, a forced update and a deleted
    /// account, each from the page as the last tap left it; how many were tapped. The clock never goes to year 1.
    int PressEveryButton()
    {
        const std::set<std::string> leaving{"Version Update", "Save Progress"};
        int pressed = 0;
        for (const std::string& entry : RootEntries()) {
            if (leaving.contains(entry))
                continue;
            OpenPage(entry);
            for (const std::string& button : Buttons()) {
                if (game().top() != "debugEntry") {
                    LeaveToHome();
                    OpenPage(entry);
                }
                for (int drag = 0; drag < 40 && !game().CanTap(button); ++drag)
                    game().Drag({270, 900}, {270, 500});
                game().Wait(1);
                if (!game().CanTap(button))
                    continue;
                SCOPED_TRACE(entry + ": " + button);
                game().Tap(button);
                ++pressed;
                game().Step(2);
                EXPECT_GE(OnlineTimeManager::instance().utcNow().year(), 2000);
            }
            LeaveToHome();
        }
        return pressed;
    }

    /// Home from whatever a button opened; an event's start popup is left by its only button.
    void LeaveToHome()
    {
        for (int popup = 0; popup < 5; ++popup) {
            try {
                game().Home();
                return;
            } catch (const DriverError&) {
                if (!game().CanTap("StartButton"))
                    throw;
                game().Tap("StartButton");
            }
        }
        game().Home();
    }

    /// Opens each entry's page from the root by taps, and comes back to the root.
    void OpenEach(const std::vector<std::string>& entries)
    {
        for (const std::string& entry : entries) {
            OpenPage(entry);
            EXPECT_EQ(Popups().back(), "debugEntry") << entry;
            EXPECT_EQ(game().TextOf("debugEntry/Frame/Header/TitleText"), entry);
            game().Back();
            game().Until("debug");
        }
    }
};

TEST_F(RootEntriesTest, EveryEntryOfTheRootOpensItsOwnPageAndComesBackToTheRoot)
{
    StartHome(40);
    const std::vector<std::string> entries = RootEntries();
    ASSERT_EQ(entries.size(), 72u);
    EXPECT_EQ(entries[4], "Level Pass");
    EXPECT_EQ(entries[5], "Season Pass");
    EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()).size(), entries.size()) << "one entry a page";
    OpenEach(entries);
}

TEST_F(RootEntriesTest, WithEveryFeatureLockedAndTheClockLostEachPageOpensAndLeavesTheClockAlone)
{
    StartHome(2);
    OnlineTimeManager::instance().cheatForceOffline = true;
    const TimeSpan offset = OnlineTimeManager::instance().offset();
    OpenEach(RootEntries());
    EXPECT_EQ(OnlineTimeManager::instance().offset(), offset);
    EXPECT_FALSE(OnlineTimeManager::instance().ready());
}

TEST_F(RootEntriesTest, WithEveryFeatureLockedAndTheClockLostNoButtonOfAnyPageCrashesOrPutsTheClockAtYearOne)
{
    StartHome(2);
    OnlineTimeManager::instance().cheatForceOffline = true;
    EXPECT_GT(PressEveryButton(), 250);
}

TEST_F(RootEntriesTest, WithTheSwitchableFeaturesOnNoButtonOfAnyPageCrashesOrPutsTheClockAtYearOne)
{
    Json config = Json::Object();
    for (const char* feature : {"teamChest", "cardsShuffle", "communityCollection", "pictureEvent", "coloringEvent",
             "decorationExpansionEvent", "juiceBar", "pinataParty", "seasonalEvents", "countdownEventWeek",
             "birthdayWeek", "seasonPass", "levelPass"})
        config.Set(std::string(feature) + ".enabled", true);
    StartHome(60, config);
    EXPECT_GT(PressEveryButton(), 250);
}

} // namespace
} // namespace rummage
