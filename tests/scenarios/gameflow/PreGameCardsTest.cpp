/*
 * Builds two cards of the same class from templates written on the spot, fills a different
 * pre-game slot with each, and taps the second before the first, so that the shared static list of
 * presses shows both which card heard a tap and in what order.
 */
#include "engine/core/Assets.h"
#include "engine/io/Files.h"
#include "engine/templates/Components.h"
#include "gameflow/pregame/PreGameHooks.h"
#include "tests/driver/Driver.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

/// Notes which of its buttons are pressed.
class PressedCard : public PreGameCard {
public:
    static inline std::vector<std::string> presses;

    // Both buttons are called StartButton, so the card's own name goes in front: a tap heard by
    // both cards would leave two entries instead of one.
    void OnButtonClicked(const std::string& name) override { presses.push_back(object().name() + "/" + name); }
};

TEST(PreGameCards, EachCardHearsOnlyItsOwnButtons)
{
    const TempDir assets;
    std::filesystem::create_directories(assets.path() / "Templates");
    for (const std::string card : {"First", "Second"}) {
        Files::WriteAt(assets.path() / "Templates" / (card + "Card.xml"),
            fmt::format(R"(<PressedCard name="{}" size="776 130"><Button name="StartButton" size="300 120" )"
                        R"(anchor="{}"/></PressedCard>)",
                card, card == "First" ? "left" : "right"));
    }
    Driver game({.profile = PlayerAtLevel(5), .config = Json::Object({{"tutorials.inGameEnabled", false}})});
    Assets::Mount(assets.path());
    game.Home();
    Components::Register<PressedCard>();
    PreGameHooks::cards.Clear("firstTryChallenge");
    PreGameHooks::cards.Fill("firstTryChallenge", "FirstCard");
    PreGameHooks::cards.Clear("pinataParty");
    PreGameHooks::cards.Fill("pinataParty", "SecondCard");
    // The list is static and outlives a test body, so it is emptied before the first tap.
    PressedCard::presses.clear();
    game.Tap("ButtonPlay");
    game.Until("preGame");
    game.Tap("Second/StartButton");
    game.Tap("First/StartButton");
    EXPECT_THAT(PressedCard::presses, testing::ElementsAre("Second/StartButton", "First/StartButton"));
}

} // namespace
} // namespace rummage
