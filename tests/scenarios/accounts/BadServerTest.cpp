// A logged error fails these by itself.
#include "backend/server/ServerManager.h"
#include "engine/io/Compression.h"
#include "engine/io/Crypto.h"
#include "tests/scenarios/accounts/AccountsTest.h"

namespace rummage {
namespace {

// The name becomes the last part of the test's name, so it must be unique and made of letters and
// digits. A plain function pointer takes only lambdas that capture nothing.
struct Fault {
    const char* name;
    void (*apply)(Driver&);
};

// Copies the status and the body into the handler, which is still called after this function has
// returned.
void AnswerAll(Driver& game, int status, const std::string& body)
{
    game.network().setInterceptor([=](std::string_view) { return HttpResponse{.status = status, .body = body}; });
}

const Fault FAULTS[] = {
    {"Down", [](Driver& game) { game.network().setOnline(false); }},
    {"Slow", [](Driver& game) { game.network().setLatency(20); }},
    {"Refusing", [](Driver& game) { AnswerAll(game, 503, ""); }},
    {"Garbage", [](Driver& game) { AnswerAll(game, 200, "<html>\xff\xfe{"); }},
    {"WrongShape",
        [](Driver& game) {
            // Packed as a proper answer, so that unpacking succeeds and the wrong types inside are
            // what the game has to cope with.
            AnswerAll(game, 200, Crypto::Base64Encode(Compression::Gzip(R"({"data": {"token": [], "teams": 3}})")));
        }},
};

class BadServer : public AccountsTest, public testing::WithParamInterface<Fault> { };

TEST_P(BadServer, TheGamePlaysOnAndLosesNothing)
{
    // The fault begins only after a good start. One win before the restart and one after it take
    // the player from level 2 to 4.
    Driver game(OnDevice(1, 2));
    game.Home();
    GetParam().apply(game);
    ServerManager::instance().UpdateStreak(2);
    game.Play();
    game.Win();

    OpenSettings(game);
    TapInto(game, "SaveProgressButton", "saveProgressLogInOut");
    game.Tap("GoogleSignButton");
    game.Wait(0.5f);
    TapInto(game, "Account1", "saveProgressFeedback");
    EXPECT_EQ(game.TextOf("Title"), "Not signed in");
    TapInto(game, "CloseButton", "settings");
    TapInto(game, "InviteFriendsButton", "inviteFriendsScreen");
    TapInto(game, "InviteButton", "serverResponse");

    game.Restart();
    GetParam().apply(game);
    game.Play();
    game.Win();
    game.Home();
    EXPECT_EQ(NextLevel(), 4);
}

TEST_P(BadServer, AFirstLaunchIsPlayable)
{
    Driver game(OnDevice(1));
    // Here the fault comes before the first screen, so a new player has never had a good answer.
    GetParam().apply(game);
    game.Play();
    game.Win();
    game.Home();
    EXPECT_GE(NextLevel(), 2);
}

INSTANTIATE_TEST_SUITE_P(, BadServer, testing::ValuesIn(FAULTS), [](const auto& fault) { return fault.param.name; });

} // namespace
} // namespace rummage
