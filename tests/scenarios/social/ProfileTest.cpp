/*
 * Plays the profile screens as a player would, by tapping named controls, then reads the outcome
 * from the saved profile, where name, picture and frame lie under "server". The frame overlay, the
 * team badge and the censorship check are instead called directly on the running game's
 * singletons, so those tests first reach home. Player level matters throughout: it decides whether
 * a start leads into the picture choice or straight to the main screen.
 */
#include "economy/rewards/RewardPictures.h"
#include "engine/templates/Templates.h"
#include "home/HomePanel.h"
#include "social/Censorship.h"
#include "social/TeamBadgeElement.h"
#include "social/avatars/AvatarManager.h"
#include "tests/driver/Driver.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

// Sets the avatar feature to begin at level 3. AtLevel(3) therefore meets the profile popup on its
// first start, while AtLevel(2) reaches home without it.
DriverOptions AtLevel(int level)
{
    DriverOptions options;
    options.profile = PlayerAtLevel(level);
    options.config = Json::Object({{"avatarFeature.minimumLevel", 3}});
    return options;
}

// Clears the field first, so that a name left by a refused attempt does not mix with the new one.
// The second at the end leaves time for an answer before the caller reads ErrorText.
void EnterName(Driver& game, std::string_view name)
{
    game.Tap("ClearButton");
    game.Type(name);
    game.Tap("ConfirmButton");
    game.Wait(1);
}

TEST(PlayerProfile, ANewPlayerPicksAPictureAndANameThatTheServerAccepts)
{
    Driver game(AtLevel(3));
    game.Until("profileEditPopup");
    game.Tap("Avatar5");
    game.Tap("Frame3");
    game.Tap("EditNicknameButton");
    game.Until("nickname");

    // A refused name leaves the nickname window open, which lets the next one be entered without
    // opening it again.
    for (const char* refused : {" a ", "Admin", "Fox🦊"}) {
        EnterName(game, refused);
        EXPECT_NE(game.TextOf("ErrorText"), "") << refused;
    }
    // The same name is tried offline and then online, so only the connection can account for the
    // different outcome.
    game.SetOnline(false);
    EnterName(game, "Zoë");
    // Losing the connection takes longer to report than a refusal, hence more time than EnterName
    // already waits.
    game.Wait(5);
    EXPECT_THAT(game.TextOf("ErrorText"), testing::StartsWith("No connection"));
    EXPECT_NE(game.SavedProfile()["server"]["nickname"], "Zoë");
    game.SetOnline(true);
    EnterName(game, "Zoë");

    // Accepting the name leads back to the popup. The picture and frame tapped before the name was
    // edited must survive that detour: Avatar5 and Frame3 are saved as 5 and 3.
    game.Until("profileEditPopup");
    EXPECT_EQ(game.TextOf("NicknameText"), "Zoë");
    game.Tap("CloseButton");
    game.Home();
    const Json account = game.SavedProfile()["server"];
    EXPECT_EQ(account["nickname"], "Zoë");
    EXPECT_EQ(account["avatarId"], 5);
    EXPECT_EQ(account["frameId"], 3);
}

TEST(PlayerProfile, AnOfflinePlayerIsGivenAPictureAndLeftToPlay)
{
    // Level 5 is past the minimum of 3, so online this player could be asked for a picture.
    // Offline the main screen must stay on top, and some picture id above 0 must be saved without
    // a choice.
    DriverOptions options = AtLevel(5);
    options.offline = true;
    Driver game(options);
    game.Home();
    game.Wait(2);
    EXPECT_EQ(game.top(), "mainScreen");
    EXPECT_GT(game.SavedProfile()["server"]["avatarId"].asInt(), 0);
}

TEST(PlayerProfile, ASpecialFrameCanBeWornOnceWon)
{
    Driver game(AtLevel(2));
    game.Home();
    Reward frame(Reward::Type::AVATAR_FRAME, 1);
    // A frame reward carries the frame's id as text in its metadata; 7 is the frame whose icon is
    // Royal.
    frame.metadata = "7";
    EXPECT_EQ(RewardPictures::IconOf(frame), "AvatarFrames/Royal");
    // Only frame 7 is claimed, so Frame8 must stay hidden in the popup while Frame7 can be tapped.
    AvatarManager::instance().OnFrameAvatarClaimed("test", 7, false);
    game.Tap("PlayerAvatar");
    game.Until("publicPlayerProfile");
    game.Tap("EditButton");
    game.Until("profileEditPopup");
    EXPECT_FALSE(game.IsVisible("Frame8"));
    game.Tap("Frame7");
    game.Tap("SaveButton");
    EXPECT_EQ(game.SavedProfile()["server"]["frameId"], 7);
}

TEST(PlayerProfile, AWonFrameIsShownByNameAndAFrameRewardWithoutAnIdOnlyCallsBack)
{
    Driver game(AtLevel(2));
    game.Home();
    std::vector<std::string> ended;
    // Collects the name handed to the callback, so the size of the list tells how many overlays
    // have ended.
    const auto record = [&ended](const std::string& name) { ended.push_back(name); };
    Reward broken(Reward::Type::AVATAR_FRAME, 1);
    // The metadata must be a number to give an id. With "royal" there is no frame to show, and the
    // callback comes within the call itself, before any frame of the game has run.
    broken.metadata = "royal";
    HomePanel::instance().ShowAvatarFrameRewardOverlay(broken, "frameTest", "test", {&HomePanel::instance(), record});
    EXPECT_EQ(ended, std::vector<std::string>{"frameTest"});
    EXPECT_FALSE(game.IsVisible("AvatarFrameRewardOverlay"));

    Reward royal(Reward::Type::AVATAR_FRAME, 1);
    royal.metadata = "7";
    HomePanel::instance().ShowAvatarFrameRewardOverlay(royal, "frameTest", "test", {&HomePanel::instance(), record});
    game.WaitFor("the frame", [&] { return game.IsVisible("AvatarFrameRewardOverlay"); });
    EXPECT_EQ(game.TextOf("AvatarFrameRewardOverlay/TitleTextContainer"), "Royal frame unlocked!");
    EXPECT_EQ(game.TextOf("AvatarFrameRewardOverlay/SubTitleTextContainer"), "Wear it from your profile.");
    game.Wait(1.5f);
    // One tap may not be enough to close the overlay, so up to four are made, a second apart,
    // stopping once it is gone.
    for (int tap = 0; tap < 4 && game.IsVisible("AvatarFrameRewardOverlay"); ++tap) {
        game.Tap("AvatarFrameRewardOverlay/Background");
        game.Wait(1);
    }
    // Two entries: one from the reward without an id, one from the royal frame.
    game.WaitFor("the callback", [&] { return ended.size() == 2; });
    // The caller grants the frame; the overlay only shows it.
    EXPECT_TRUE(game.SavedProfile()["player"]["unlockedSpecialFramesIds"].empty());
}

TEST(TeamBadge, ShowsEveryBadgeAndHidesWhatHasNoPicture)
{
    Driver game(AtLevel(2));
    game.Home();
    const auto row = Templates::Instantiate("TeamBadge", HomePanel::instance().object());
    TeamBadgeElement& badge = *row->Get<TeamBadgeElement>();
    // Both ends are included, 0 and MAX_BADGES. The league runs through 1 to 8 and starts over: id
    // 7 gives league 8, id 8 gives league 1.
    for (int id = 0; id <= TeamBadgeElement::MAX_BADGES; ++id) {
        badge.Init(id, 1 + id % 8);
        EXPECT_EQ(badge.badgeId(), id);
        EXPECT_EQ(badge.leagueId(), 1 + id % 8);
    }
    // One past the last badge: the id still reads MAX_BADGES, and the icon is hidden.
    badge.ChangeBadge(TeamBadgeElement::MAX_BADGES + 1);
    EXPECT_EQ(badge.badgeId(), TeamBadgeElement::MAX_BADGES);
    EXPECT_FALSE(badge.Find("BadgeIcon")->isActive());
}

TEST(CensorshipCheck, RefusesOffenceInThePlayersLanguagesAndOnlyReportsTrackedWords)
{
    DriverOptions options = AtLevel(2);
    options.language = "Spanish";
    Driver game(options);
    game.Home();
    Censorship& censorship = Censorship::instance();
    censorship.Load();

    // Pairs a text with whether chat accepts it. Harmless words that contain an offensive one
    // pass, as does "admin", which is refused as a nickname. Digits in place of letters, dots
    // between them and digits after the word do not hide an offence.
    const std::pair<const char*, bool> chat[] = {{"", true}, {"a classic cocktail 🍹", true}, {"ask the admin", true},
        {"oh SH1T!", false}, {"s.h.i.t", false}, {"shit99", false}, {"qué cabrón", false}};
    for (const auto& [text, isValid] : chat)
        EXPECT_EQ(censorship.IsValidText(text, false, true, false), isValid) << text;

    // Discards the events of the start, so that the count below covers this one check.
    game.TakeEvents();
    // The text stays valid although it is reported. The tracked word occurs twice but gives one
    // event, with the spelling of its first occurrence, and the 309 characters are cut to 255.
    EXPECT_TRUE(censorship.IsValidText("Bug bug, " + std::string(300, 'x'), false, true, true));
    const Json events = game.TakeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[size_t{0}]["params"]["chatWord"], "Bug");
    EXPECT_EQ(events[size_t{0}]["params"]["chatText"].asString().size(), 255u);
}

} // namespace
} // namespace rummage
