// Plays the debug menu by taps: opens its pages from the root as a tester does, and reads what their rows show.
#pragma once

#include "app/windows/PopupManager.h"
#include "tests/scenarios/gameflow/GameScreenTest.h"

namespace rummage {

class DebugMenuTest : public GameScreenTest {
protected:
    /// On the home screen, as a player whose next level is `levelNumber`.
    void StartHome(int levelNumber, Json config = Json::Object(), Json remote = {})
    {
        DriverOptions options;
        options.profile = PlayerAtLevel(levelNumber);
        options.config = Json::Object({{"ads.interstitials.minimumLevel", 1000}, {"tutorials.inGameEnabled", false}});
        options.config.SetAll(config);
        options.remote = std::move(remote);
        Launch(options);
        game().WaitFor("the first screen", [&] { return !game().top().empty() && game().top() != "splash"; });
        game().Home();
    }

    std::vector<std::string> Popups() const { return PopupManager::instance().stack().names(); }

    /// The rows that the top debug window shows, by name, leaving out spacers and the search.
    std::vector<std::string> ShownRows() const
    {
        std::vector<std::string> shown;
        for (const Object* row : PopupManager::instance().GetCurrentPopup()->object().Find("Content")->children()) {
            if (row->isActive() && row->name() != "Spacer" && row->name() != "DebugSearchControl")
                shown.push_back(row->name());
        }
        return shown;
    }

    /// From the home screen, by the root's search, as the page's entry may lie below the fold.
    void OpenPage(std::string_view title)
    {
        if (game().top() != "debug") {
            PopupManager::instance().Show("debug");
            game().Until("debug");
        }
        game().Tap("SearchInputField");
        game().Type(title);
        game().Tap(title);
        game().Until("debugEntry");
    }

    /// Drags the page up until the named row can be tapped.
    void ScrollTo(std::string_view name)
    {
        for (int drag = 0; drag < 40 && !game().CanTap(name); ++drag)
            game().Drag({270, 900}, {270, 500});
        ASSERT_TRUE(game().CanTap(name)) << name;
    }

    /// Types over what a row's field holds and ends the edit as the keyboard's enter does.
    void Enter(std::string_view field, std::string_view text)
    {
        constexpr int LONGEST_VALUE = 12;
        game().Tap(field);
        for (int i = 0; i < LONGEST_VALUE; ++i)
            game().PressKey("backspace");
        game().Type(text);
        game().PressKey("enter");
    }
};

} // namespace rummage
