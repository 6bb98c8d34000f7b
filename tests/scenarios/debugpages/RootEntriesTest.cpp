#include "app/windows/PopupManager.h"
#include "tests/scenarios/debugmenu/DebugMenuTest.h"

#include <algorithm>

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
};

TEST_F(RootEntriesTest, EveryEntryOfTheRootOpensItsOwnPageAndComesBackToTheRoot)
{
    StartHome(40);
    const std::vector<std::string> entries = RootEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(std::ranges::count(entries, "Season Pass"), 1);
    for (const std::string& entry : entries) {
        OpenPage(entry);
        EXPECT_EQ(Popups().back(), "debugEntry") << entry;
        EXPECT_EQ(game().TextOf("debugEntry/Frame/Header/TitleText"), entry);
        game().Back();
        game().Until("debug");
    }
}

} // namespace
} // namespace rummage
