/*
 * Plays the support desk from the player's side and checks what is paid, what is saved and what
 * the desk is told. Codes are written by CompensationCode, by DebugUnlock or by the command line
 * tool, which runs as a child process. The fixture's steps leave from the home screen: Redeem ends
 * on the feedback popup, and Feedback reads it and goes home, which the next step needs. Tests
 * restart the game to tell what reached the disk from what was only in memory, and read the desk's
 * journal, services/support.jsonl, for the visits.
 */
#include "analytics/DebugUnlock.h"
#include "config/Config.h"
#include "engine/Application.h"
#include "engine/io/Files.h"
#include "engine/values/Strings.h"
#include "features/passes/level/LevelPassManager.h"
#include "features/services/support/CompensationCode.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/events/ProfileDailyBonus.h"
#include "profile/passes/ProfilePasses.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/social/ProfileSupport.h"
#include "store/StoreManager.h"
#include "store/purchases/CurrencyConverter.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Steps.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace rummage {
namespace {

// What one run of the tool left behind. The status is its exit code, or -1 when it ended in
// another way, as by a signal.
struct ToolRun {
    int status = -1;
    std::string output;
    std::string errors;
};

/// All that can still be read from `descriptor`, which is then closed.
std::string ReadToEnd(int descriptor)
{
    std::string text;
    char buffer[256];
    // A read of 0 is the end of the pipe and -1 an error; both end the loop and keep the text read
    // so far. The end comes only once every writing end is closed.
    for (ssize_t got; (got = read(descriptor, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    close(descriptor);
    return text;
}

/// The testers' code tool built beside this test, with these arguments.
ToolRun RunSupportCodeTool(const std::vector<std::string>& arguments)
{
    // The link leads to the running test program, so the tool is found in the same folder whatever
    // the working directory is.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("rummage-support-code");
    // The list holds bare pointers into program and arguments, so both must live until execv. The
    // loop takes each argument by reference, since a copy would leave its pointer dangling.
    std::vector<const char*> argv{program.c_str()};
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    // execv finds the end of the arguments by this null.
    argv.push_back(nullptr);
    int output[2];
    int errors[2];
    if (pipe(output) != 0 || pipe(errors) != 0)
        throw std::runtime_error("cannot make a pipe");
    const pid_t id = fork();
    // The child leaves by _exit if execv fails, so that it neither runs the test program's exit
    // handlers nor flushes its copied buffers. The 127 is what shells return for a command that
    // cannot be found.
    if (id == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(errors[1], STDERR_FILENO);
        execv(argv[0], const_cast<char**>(argv.data()));
        _exit(127);
    }
    // The parent must close its own writing ends before it reads, or ReadToEnd would wait forever
    // for an end that never comes.
    close(output[1]);
    close(errors[1]);
    // The tool writes little, so that it cannot fill one pipe while the other is read.
    ToolRun run{.output = ReadToEnd(output[0]), .errors = ReadToEnd(errors[0])};
    int status = 0;
    waitpid(id, &status, 0);
    // The exit code means something only if the tool exited by itself, so this is asked first.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class SupportDeskPlay : public testing::Test {
protected:
    /// A spender, whom the desk serves in person.
    explicit SupportDeskPlay(DriverOptions options
        = {.profile = PlayerAtLevel(12), .config = Json::Object({{"segmentation.playerCategory", "dolphin"}})})
        : game(std::move(options))
    {
        game.Home();
    }

    // Read through the instance at each call, so that after a restart it gives the coins of the
    // profile then in use.
    static int coins() { return Profile::instance().player().coins.value(); }

    void OpenSupport()
    {
        // Must start from the home screen, where the settings button is.
        game.Tap("SettingsButton");
        game.Until("settings");
        game.Tap("SupportButton");
        game.Until("support");
    }

    /// By a long press on the settings' title, as testers do.
    void Redeem(const std::string& typed)
    {
        // Must start from the home screen and ends on the feedback popup, so a caller has to go
        // home, by Feedback or by game.Home, before redeeming again.
        game.Tap("SettingsButton");
        game.Until("settings");
        game.LongPress("TitleTextContainer", 1.5f);
        game.Until("userSupportInput");
        game.Tap("CodeInput");
        game.Type(typed);
        game.Tap("RedeemButton");
        game.Until("userSupportFeedback");
    }

    /// The feedback's text, and then the way home.
    std::string Feedback()
    {
        // The text is read first, because going home leaves the popup.
        const std::string body = game.TextOf("Body");
        game.Home();
        return body;
    }

    void AnswerConversationsWith(const std::string& link)
    {
        // The stream is a temporary that closes at the end of this statement, so the answer is
        // wholly written before the next tap.
        std::ofstream(game.dataDir() / "services/support.json") << Json::Object({{"link", link}}).Dump();
    }

    Driver game;
};

TEST_F(SupportDeskPlay, ALinkFromTheDeskPaysOnceAlsoAfterARestart)
{
    // The values are the message's id, the kind and the amount. Kind 1 pays coins, here 300.
    const std::string code = CompensationCode{"r2d2", 1, 300}.Write();
    // The answer has to lie ready before the contact button is tapped, since the tap starts the
    // conversation.
    AnswerConversationsWith("rummage://open?support=" + code);
    const int before = coins();
    OpenSupport();
    game.Tap("ContactButton");
    game.WaitFor("the support popup to close", [&] { return game.top() != "support"; });
    game.Until("userSupportFeedback");
    EXPECT_EQ(Feedback(), "Your code worked. Enjoy!");
    EXPECT_EQ(coins(), before + 300);

    const std::string journal = Files::ReadAt(game.dataDir() / "services/support.jsonl").value_or("");
    EXPECT_THAT(journal, testing::HasSubstr("\"level\":12"));
    EXPECT_THAT(journal, testing::Not(testing::HasSubstr("token")));

    game.Restart();
    game.Home();
    // The restart neither loses the coins nor pays the link a second time.
    EXPECT_EQ(coins(), before + 300);
    // In capitals the code is still recognised: it is refused as used, not as wrong.
    Redeem(ToUpper(code));
    EXPECT_EQ(Feedback(), "That code has already been used.");
    EXPECT_EQ(coins(), before + 300);
}

TEST_F(SupportDeskPlay, AGrantThatDidNotReachTheDiskIsNotSpentEither)
{
    const std::string code = CompensationCode{"k9k9", 1, 200}.Write();
    const int before = coins();
    // The disk is full before the code is redeemed, so neither the coins nor the mark of the used
    // code can be saved.
    Files::SimulateFullDisk(true);
    Redeem(code);
    game.Home();
    game.Restart();
    game.Home();
    EXPECT_EQ(coins(), before);
    // The coins and the record of the code must be lost together. Were the record kept alone, the
    // player could never redeem the code again.
    EXPECT_THAT(Profile::instance().support().messages, testing::IsEmpty());

    Files::SimulateFullDisk(false);
    Redeem(code);
    EXPECT_EQ(Feedback(), "Your code worked. Enjoy!");
    // A second restart shows that this time the grant was saved, and not only shown.
    game.Restart();
    game.Home();
    EXPECT_EQ(coins(), before + 200);
}

TEST_F(SupportDeskPlay, AProductByItsCatalogueNumberPaysItsPackAndIsRecordedAtItsPrice)
{
    const std::vector<StoreProduct>& catalogue = StoreManager::products()->all;
    // The pack must pay coins and have a price above zero, or the checks of the coins and of the
    // recorded price would show nothing.
    const auto pack = std::ranges::find_if(catalogue, [](const StoreProduct& product) {
        return product.type == StoreProductType::CONSUMABLE && product.localizedPrice > Decimal()
            && std::ranges::any_of(product.payouts, IsCoinsPayout);
    });
    ASSERT_NE(pack, catalogue.end());
    const int before = coins();
    // Kind 101 takes the product's place in the catalogue as its amount, counted from 0: the first
    // product is 0, the third is 2.
    Redeem(CompensationCode{"p4ck", 101, static_cast<int>(pack - catalogue.begin())}.Write());
    EXPECT_EQ(Feedback(), "Your code worked. Enjoy!");
    EXPECT_GT(coins(), before);

    // The grant is entered as a purchase too, at the catalogue price after conversion from the
    // product's own currency.
    const auto& purchases = Profile::instance().previousPurchases().purchases;
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases.front().product, pack->id);
    EXPECT_EQ(purchases.front().price, CurrencyConverter::Convert(pack->localizedPrice, pack->isoCurrencyCode));
    EXPECT_GT(purchases.front().price, Decimal());
}

TEST_F(SupportDeskPlay, ABadCodeIsRefusedAndTheDebugCodeUnlocksTheMenu)
{
    std::string tampered = CompensationCode{"b4d0", 1, 100}.Write();
    // Swaps the seventh character for one that is sure to differ: a z becomes y, and anything else
    // becomes z.
    tampered[6] = tampered[6] == 'z' ? 'y' : 'z';
    const int before = coins();
    Redeem(tampered);
    EXPECT_EQ(Feedback(), "That code is not right. Check it and try again.");
    EXPECT_EQ(coins(), before);

    // The unlock code goes through the same input and gets the same answer as a code that pays, so
    // only the flag tells that the menu is open.
    Redeem(DebugUnlock::GetUnlockCode({}, true));
    EXPECT_EQ(Feedback(), "Your code worked. Enjoy!");
    EXPECT_TRUE(DebugUnlock::unlocked());
}

TEST_F(SupportDeskPlay, TheToolPrintsTheUnlockCodeOfTheIdThatTheSettingsCopy)
{
    game.Tap("SettingsButton");
    game.Until("settings");
    game.Tap("PlayerIDButton");
    const std::string id = Application::clipboard();
    // The tool refuses an empty id, so the test stops here rather than at a less telling failure
    // below.
    ASSERT_FALSE(id.empty());
    game.Home();

    const ToolRun run = RunSupportCodeTool({"unlock", id});
    ASSERT_EQ(run.status, 0);
    // The tool's output is trimmed, as the white space around the code is no part of it.
    const std::string code(Trim(run.output));
    EXPECT_THAT(code, testing::MatchesRegex("[0-9a-z]{4}-[0-9a-z]{4}-[0-9a-z]{4}"));
    Redeem(code);
    EXPECT_EQ(Feedback(), "Your code worked. Enjoy!");
    EXPECT_TRUE(DebugUnlock::unlocked());

    // Another player's code is no code here.
    const ToolRun other = RunSupportCodeTool({"unlock", id + "X"});
    ASSERT_EQ(other.status, 0);
    Redeem(std::string(Trim(other.output)));
    EXPECT_EQ(Feedback(), "That code is not right. Check it and try again.");
    // A refused code does not take back an unlock already given.
    EXPECT_TRUE(DebugUnlock::unlocked());

    const ToolRun help = RunSupportCodeTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, testing::HasSubstr("rummage-support-code unlock PLAYER-ID"));
    // A command without its id ends with 2, the same status as for a malformed argument.
    EXPECT_EQ(RunSupportCodeTool({"unlock"}).status, 2);
}

// Needs no fixture, as it runs the tool alone and starts no game.
TEST(SupportCodeTool, RefusesAMalformedArgumentNamingIt)
{
    // Each row holds the arguments and the whole error text expected. The greatest amount is 2^30
    // - 1 = 1073741823, so 1073741824 is the first one refused; the greatest kind is 2^10 - 1 =
    // 1023. A row needs at least two arguments, because the failure messages below print both.
    const std::pair<std::vector<std::string>, const char*> WRONG[] = {
        {{"1", "5x"}, "AMOUNT must be a whole number from 0 to 1073741823\n"},
        {{"1", "1073741824"}, "AMOUNT must be a whole number from 0 to 1073741823\n"},
        {{"1.5", "2"}, "KIND must be a whole number from 0 to 1023\n"},
        {{"", "2", "b4d0"}, "KIND must be a whole number from 0 to 1023\n"},
        {{"unlock", ""}, "PLAYER-ID must not be empty: it is the id that the settings show\n"},
    };
    for (const auto& [arguments, refusal] : WRONG) {
        const ToolRun run = RunSupportCodeTool(arguments);
        EXPECT_EQ(run.status, 2) << arguments[0] << " " << arguments[1];
        EXPECT_EQ(run.output, "") << arguments[0] << " " << arguments[1];
        EXPECT_EQ(run.errors, refusal) << arguments[0] << " " << arguments[1];
    }
    const ToolRun run = RunSupportCodeTool({"1", "5", "b4d0"});
    EXPECT_EQ(run.status, 0);
    // Reading the printed code back must give the three arguments again: the kind, the amount and
    // the id.
    const std::optional<CompensationCode> code = CompensationCode::Read(Trim(run.output));
    ASSERT_TRUE(code) << run.output;
    EXPECT_EQ(code->messageID, "b4d0");
    EXPECT_EQ(code->kind, 1);
    EXPECT_EQ(code->amount, 5);
}

TEST_F(SupportDeskPlay, OnlyDolphinsAndWhalesAreServedInPersonAndTheOthersGetTheQuestions)
{
    struct Case {
        const char* category;
        bool isServedInPerson;
    };
    // A player without any category is treated like a minnow.
    for (const Case& each : {Case{"whale", true}, Case{"dolphin", true}, Case{"minnow", false}, Case{"", false}}) {
        Config::instance().ReplaceBuiltIn("segmentation.playerCategory", each.category);
        // Counts the journal's lines, one for each visit. Before the first visit there may be no
        // file, which counts as 0.
        const auto faqs = [&] {
            const auto journal = Files::ReadAt(game.dataDir() / "services/support.jsonl").value_or("");
            return std::ranges::count(journal, '\n');
        };
        // The journal grows from case to case, so each one compares with the count at its own
        // start.
        const auto before = faqs();
        game.Tap("SettingsButton");
        game.Until("settings");
        game.Tap("SupportButton");
        // A fixed wait, because Until would fail for the players to whom the support popup never
        // opens.
        game.Wait(0.5f);
        EXPECT_EQ(game.top() == "support", each.isServedInPerson) << each.category;
        // The popup alone writes nothing, as a visit is written only when contact is made. The
        // questions are a visit at once and add one line.
        EXPECT_EQ(faqs() - before, each.isServedInPerson ? 0 : 1) << each.category;
        game.Home();
    }
}

TEST_F(SupportDeskPlay, TheVipAndGiftPopupsAndTheCloudNoticeReachTheDesk)
{
    game.Show("vip");
    game.Tap("ContactButton");
    game.Home();
    game.Restart();
    game.Home();
    EXPECT_NE(Profile::instance().support().lastSupportUIDate, DateTime()) << "the VIP conversation is a saved visit";
    game.Show("realWorldGift");
    game.Tap("AcceptButton");
    game.Home();
    // This notice leads to the support popup, where contact needs a second tap; the VIP and gift
    // popups start their conversations directly.
    game.Show("cloudInactive");
    game.Tap("ContactSupportButton");
    game.Until("support");
    game.Tap("ContactButton");

    std::vector<Json> visits;
    std::istringstream journal(Files::ReadAt(game.dataDir() / "services/support.jsonl").value_or(""));
    for (std::string line; std::getline(journal, line);)
        visits.push_back(Json::Parse(line));
    // Stops the test before the indexing below if a visit was not written.
    ASSERT_EQ(visits.size(), 3u);
    EXPECT_EQ(visits[0]["conversationPrefillText"], "Player has joined the VIP program!");
    EXPECT_EQ(visits[1]["conversationPrefillText"], "Hi, I would like to claim my gift...");
    // A conversation begun from the support popup has no text filled in.
    EXPECT_EQ(visits[2]["conversationPrefillText"], "");
    for (const Json& visit : visits)
        EXPECT_EQ(visit["vip"], true);
}

/// On a Saturday, in the level pass's weekend window, with both passes running.
class CompensationPlay : public SupportDeskPlay {
protected:
    // These options replace the base fixture's defaults as a whole, so no player category is set
    // here.
    CompensationPlay()
        : SupportDeskPlay({.profile = PlayerAtLevel(30),
            .now = DateTime{2026, 12, 19, 9},
            .config
            = Json::Object({{"levelPass.enabled", true}, {"levelPass.minimumLevel", 1}, {"seasonPass.enabled", true},
                {"seasonPass.minimumLevel", 1}, {"dailyBonus.enabled", false}, {"tutorials.inGameEnabled", false}})})
    {
    }

    void Redeem(int kind, int amount, const std::string& id)
    {
        // This overload hides the base's Redeem, so the base must be named to reach it. The
        // arguments also change order: the id comes last here but first in the code.
        SupportDeskPlay::Redeem(CompensationCode{id, kind, amount}.Write());
    }
};

TEST_F(CompensationPlay, DailyBonusDaysAndEitherPremiumPassArePaidOnceAlsoAfterARestart)
{
    // Kind 105 pays days of the daily bonus, here 4, although the bonus itself is switched off in
    // this fixture.
    Redeem(105, 4, "d4y5");
    EXPECT_EQ(Feedback(), "Your code worked. Enjoy!");
    // Kind 106 picks a premium pass by its amount: 0 is the season pass and 1 the level pass. With
    // 2 there is no such pass, and the code is refused.
    Redeem(106, 0, "5ea5");
    EXPECT_EQ(Feedback(), "Your code worked. Enjoy!");
    Redeem(106, 2, "n0n3");
    EXPECT_EQ(Feedback(), "That code cannot be used in this version of the game. Please contact support.");
    // Neither the season pass code nor the refused one may have given the level pass.
    EXPECT_FALSE(Profile::instance().levelPass().hasPremiumPass);
    Redeem(106, 1, "1e7e");
    EXPECT_EQ(Feedback(), "Your code worked. Enjoy!");

    game.Restart();
    game.Home();
    const Profile& profile = Profile::instance();
    EXPECT_EQ(profile.dailyBonus().daysCollected(), 4);
    EXPECT_EQ(profile.dailyBonus().maxDaysCollected, 4);
    EXPECT_NE(profile.dailyBonus().lastCollected, DateTime()) << "a cycle begun by a code has a last claim";
    EXPECT_TRUE(profile.seasonPass().hasPremiumPass);
    EXPECT_TRUE(profile.levelPass().hasPremiumPass);
    // The record of used codes outlives the restart, so the same id pays nothing more.
    Redeem(106, 1, "1e7e");
    EXPECT_EQ(Feedback(), "That code has already been used.");
}

TEST_F(CompensationPlay, ARaisedLevelKeepsTheLevelPassCountOfWins)
{
    // The pass must be running before the levels are won, or the wins would not count for it.
    ASSERT_EQ(LevelPassManager::instance().status(), LevelPassStatus::ACTIVE);
    WinALevel(game);
    game.Home();
    WinALevel(game);
    game.Home();
    ProfileLevelPass& pass = Profile::instance().levelPass();
    ASSERT_EQ(pass.levelsCompleted, 2);

    // Kind 107 takes the level to reach, not the number of levels to add, hence the saved level
    // plus 20.
    Redeem(107, Profile::instance().progress().savedLevel + 20, "a20b");
    EXPECT_EQ(Feedback(), "Your code worked. Enjoy!");
    // The level from which the pass counts moves up with the saved level and stays one below it,
    // which matches the two wins so far. Left behind, it would let the sync take the 20 skipped
    // levels for wins.
    EXPECT_EQ(pass.currentLevelPassStartedFromLevel, Profile::instance().progress().savedLevel - 1);
    // As a cloud restore or a level jump does, later: the levels skipped by the code are no wins of the pass.
    LevelPassManager::instance().SyncProgressAfterIncreasingLevels();
    EXPECT_EQ(pass.levelsCompleted, 2);
    WinALevel(game);
    game.Home();
    // The next real win counts as one, from 2 to 3, so counting goes on as before the jump.
    EXPECT_EQ(pass.levelsCompleted, 3);
}

} // namespace
} // namespace rummage
