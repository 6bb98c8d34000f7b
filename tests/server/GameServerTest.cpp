/*
 * Drives a GameServer in process, through its request handler and the Client helper, and checks
 * the replies a game, a browser or a hostile caller would get. The GameServerTest cases share a
 * fixture whose clock is a plain field, so a test moves time by assigning to it. The remaining
 * cases work on real world files: they kill a forked server or overwrite pages, then check what
 * Database reports, what it moves aside and what it leaves untouched. In those, a server is closed
 * or killed before its files are compared or counted, since an open one keeps journals beside the
 * world.
 */
#include "server/GameServer.h"

#include "engine/Settings.h"
#include "engine/io/Compression.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "server/Database.h"
#include "tests/server/DamagedWorld.h"
#include "tests/server/ServerClient.h"
#include "tests/support/TempDir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

namespace rummage::server {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Makes a folder the working one while this lasts.
struct WorkingFolder {
    // The member below is initialised before this body runs, so it still sees the folder that was
    // current before the change.
    explicit WorkingFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
    ~WorkingFolder() { std::filesystem::current_path(started); }

    // Absolute, so the way back works even when the new folder was given by a relative name.
    const std::filesystem::path started = std::filesystem::current_path();
};

// The order of the members matters: the server's clock reads `now` through `this`, and both
// clients are built from the server, getting their tokens from it.
struct GameServerTest : testing::Test {
    // Buys as the web page does, with a form and no token, so the shop id alone says who receives
    // the product. Both values go into the form unescaped and must hold no & or %.
    Response Buy(std::string product, std::string userId = "ABCD-EFGH-2345")
    {
        return server.Handle({"POST", "/en/buy", "user_id=" + userId + "&product=" + product});
    }

    // Ten in the morning, so that adding 14 hours lands exactly on the next midnight.
    DateTime now{2026, 3, 1, 10};
    GameServer server{{}, [this] { return now; }};
    Client ann{server};
    Client bob{server};
};

// Every case must be refused with its exact status: 400 for a malformed or forbidden value, 401
// for an unknown token, 403 for a claim that isn't the caller's to make, 404 for something that
// doesn't exist and 413 for size.
TEST_F(GameServerTest, RefusesBadInputWithA4xx)
{
    // Only the member, without braces, so that a case can add further members before it closes the
    // object.
    std::string token = R"("token":")" + ann.token + '"';
    // The 100,000 open brackets check that deep nesting is answered with a 400 instead of
    // exhausting the stack. The blank body is one byte over the limit, so it must fail by size
    // before its content matters.
    const struct {
        const char* path;
        std::string body;
        int status;
    } cases[] = {
        {"user/gettoken", R"({"secret":"guess"})", 403},
        {"user/gettoken", "{}", 400},
        {"user/appopen_v6", "not json", 400},
        {"user/appopen_v6", "[]", 400},
        {"user/appopen_v6", std::string(100'000, '['), 400},
        {"user/appopen_v6", R"({"token":""})", 401},
        {"user/appopen_v6", R"({"token":"' OR 1=1 --"})", 401},
        {"user/appopen_v6", std::string(GameServer::MAX_BODY_BYTES + 1, ' '), 413},
        {"user/unheard_of", "{" + token + "}", 404},
        {"update/streak", "{" + token + R"(,"streak":-1})", 400},
        {"update/streak", "{" + token + R"(,"streak":1e99})", 400},
        {"update/full_user", "{" + token + R"(,"nick":"a\nb"})", 400},
        {"update/full_user", "{" + token + R"(,"nick":"BullShit9"})", 400},
        {"user/init_team_v6", "{" + token + R"(,"nick":"la PUTA","level":1})", 400},
        {"update/badges", "{" + token + R"(,"badges":7})", 400},
        {"user/senddata_v6", "{" + token + R"(,"gamemode":0,"levels":{"1":7}})", 400},
        {"user/profile_v6", "{" + token + R"(,"user_light_id":99})", 404},
        {"user/signin_google", "{" + token + R"(,"authcode":"test.facebook.ann"})", 403},
        {"user/signin_ios", "{" + token + R"(,"authcode":"test.ios.ann","user_data_uid":"bob"})", 403},
        {"user/set/data", "{" + token + R"(,"blackbox":"x","last_version":"1.0"})", 403},
        {"shop/webshop_accept", "{" + token + R"(,"internal_transaction_id":["x"]})", 400},
    };
    // The message cuts the body at 120 characters, as the largest ones would flood the output.
    for (const auto& [path, body, status] : cases)
        EXPECT_EQ(PostText(server, path, body).status, status) << path << " " << body.substr(0, 120);
    EXPECT_EQ(server.Handle({"GET", "/country_corv"}).status, 403);
}

TEST_F(GameServerTest, AppOpenAndThePublicProfileTellWhatWasReported)
{
    // A player who has not yet been through init_team_v6 has no public id, which is told as 0.
    EXPECT_EQ(ann.AppOpen()["teams"]["user_light_id"], 0);
    EXPECT_FALSE(ann.AppOpen()["teams"].Has("streak")) << "it would wipe the game's own";

    Json id = ann.Post("user/init_team_v6", {{"nick", "Player1"}, {"level", 0}}).data["user_light_id"];
    // The quote and the SQL after it must come back as plain text in the profile, and the accented
    // letters unharmed.
    ann.Post("update/full_user", {{"nick", "Añn'); DROP TABLE players"}});
    ann.Post("update/set_avatar", {{"avatar", 4}});
    // The lower streak comes second, so the current one must fall to 1 while the highest stays 5.
    for (int streak : {5, 1})
        EXPECT_EQ(ann.Post("update/streak", {{"streak", streak}}).status, 202);
    // Level 2 is won twice, both times marked as a first try, yet first_try_wins below is 2: one
    // for each level, not one for each report.
    for (int level : {1, 2, 2}) {
        Json result = Json::Object({{"level", level}, {"score", 9}, {"stars", 3}, {"first_try", 1}});
        ann.Post("user/senddata_v6", {{"gamemode", 0}, {"levels", Json::Object({{"0", result}})}});
    }

    // Compares the whole object, so a field added to or dropped from the reply fails here too.
    EXPECT_EQ(ann.AppOpen()["teams"],
        Json::Object({{"user_light_id", id}, {"team_id", 0}, {"first_try_wins", 2}, {"helps_sent", 0},
            {"helps_received", 0}, {"season_pass", false}, {"streak", 1}, {"highest_streak", 5}}));
    Json profile = bob.Post("user/profile_v6", {{"user_light_id", id}}).data;
    EXPECT_EQ(profile["nickname"], "Añn'); DROP TABLE players");
    // The player registered at level 0; the reported results raised it to 2.
    EXPECT_EQ(profile["level"], 2);
    EXPECT_EQ(profile["avatar_id"], 4);
}

TEST_F(GameServerTest, ASecondDeviceSharesTheSaveAndStampsRiseStrictly)
{
    ann.SignIn("ann");
    int64_t first = ann.Upload("one").data["last_updated"].asLong();

    Client tablet(server);
    // Both sign-ins name the same account, so they must give the same id although they come from
    // separate clients.
    EXPECT_EQ(tablet.SignIn("ann").data["ostreluid"], ann.SignIn("ann").data["ostreluid"]);
    EXPECT_EQ(tablet.Download(), "one");

    // Puts the clock back a day. The next stamp must still be greater than the first, so it cannot
    // be the bare time of the upload.
    now = now.AddDays(-1);
    int64_t second = tablet.Upload("two").data["last_updated"].asLong();
    EXPECT_GT(second, first);
    EXPECT_EQ(ann.AppOpen()["last_updated"], second);
    EXPECT_EQ(ann.Download(), "two");
}

TEST_F(GameServerTest, SwitchingAccountsOnOneDeviceLeavesEachTokenWithItsOwnSave)
{
    ann.SignIn("ann");
    ann.Upload("ann's");
    bob.SignIn("bob");
    bob.Upload("bob's");

    ann.SignIn("bob");
    EXPECT_EQ(ann.Download(), "bob's");

    // Ann's other devices hold the same token.
    EXPECT_EQ(ann.Download(), "ann's");
    ann.Upload("ann's again");
    EXPECT_EQ(bob.Download(), "bob's");
}

TEST_F(GameServerTest, DeletionEndsEveryTokenOfTheAccountAndItsSave)
{
    ann.SignIn("ann");
    ann.Upload("save");
    // Now two tokens belong to ann's account, and the deletion is asked for with only one of them.
    bob.SignIn("ann");

    EXPECT_EQ(ann.Post("account/delete_account_ostrel_v6").status, 200);

    // The other device is shut out as well, though it never asked for the deletion.
    EXPECT_EQ(bob.Post("user/appopen_v6").status, 401);
    Client fresh(server);
    // The same name can sign in again, but gets a new account without the old save.
    fresh.SignIn("ann");
    EXPECT_EQ(fresh.Download(), "");
}

TEST_F(GameServerTest, AnInvitedDeviceCountsOnce)
{
    std::string code = ann.Post("affiliate/me").data["affiliate_id"].asString();
    // An assertion, because the reports below mean nothing without a proper code.
    ASSERT_EQ(code.size(), 16u);
    auto report = [&](const Client& client, const char* device) {
        return client.Post("affiliate/referral_report", {{"affiliated_by_id", code}, {"hashed_id", device}}).status;
    };

    // Nobody can invite themselves: the code belongs to the account that reports it.
    EXPECT_EQ(report(ann, "AAAAAAAAAAAA"), 403);
    EXPECT_EQ(report(bob, "BBBBBBBBBBBB"), 200);
    // First the same account under another device, then another account under the device already
    // counted. Neither may add to the total, so an invitation counts once by account and once by
    // device.
    report(bob, "CCCCCCCCCCCC");
    report(Client(server), "BBBBBBBBBBBB");
    EXPECT_EQ(ann.AppOpen()["total_affiliated_by"], 1);
}

TEST_F(GameServerTest, AShopPurchaseIsDeliveredToItsBuyerUntilAccepted)
{
    // No account has claimed the shop id yet, so there is nobody to deliver to.
    EXPECT_EQ(Buy("web_coins_small").status, 404);
    // Claimed in lower case without hyphens, while Buy sends ABCD-EFGH-2345: both spellings must
    // lead to the same account.
    ann.Post("shop/webshop_init", {{"user_engine_id", "abcdefgh2345"}});
    // The id ends in an encoded quote and angle bracket, which would close the attribute early if
    // echoed. The page must hold the bare id, and nothing of the script address.
    Response page = server.Handle({"GET", "/en/shop?user_id=ABCD-EFGH-2345%22%3E&redirect_url=javascript:evil"});
    EXPECT_THAT(page.body, HasSubstr(R"(value="abcdefgh2345">)"));
    EXPECT_THAT(page.body, Not(HasSubstr("evil")));

    EXPECT_EQ(Buy("web_coins_small").status, 200);
    Json bought = ann.Post("shop/webshop_transactions").data[0];
    EXPECT_EQ(bought["total"]["amount"], 1.99);
    EXPECT_EQ(bought["items"][0]["id"], "coins");
    // The purchase is listed for its buyer alone.
    EXPECT_TRUE(bob.Post("shop/webshop_transactions").data.empty());

    Json ids = Json::Array({bought["internal_transaction_id"]});
    // Accepting needs ownership: bob knows the transaction's id, but ann's purchase must stay in
    // her list until she accepts it herself.
    bob.Post("shop/webshop_accept", {{"internal_transaction_id", ids}});
    EXPECT_EQ(ann.Post("shop/webshop_transactions").data.size(), 1u);
    ann.Post("shop/webshop_accept", {{"internal_transaction_id", ids}});
    EXPECT_TRUE(ann.Post("shop/webshop_transactions").data.empty());

    EXPECT_EQ(Buy("web_daily_gift").status, 200);
    // The gift is given once a day. From 10:00, 14 hours lead to 00:00 on 2 March, so the limit
    // goes by the calendar day and not by 24 hours since the last gift.
    EXPECT_EQ(Buy("web_daily_gift").status, 403);
    now = now.AddHours(14);
    EXPECT_EQ(Buy("web_daily_gift").status, 200);
}

TEST_F(GameServerTest, AShopIdChangesAccountOnlyWithTheKeyOfTheDeviceThatOwnsIt)
{
    // An empty key leaves the member out of the request altogether, as a game that sends no key
    // would.
    const auto link = [](const Client& client, const char* userId, const char* key) {
        if (*key == '\0')
            return client.Post("shop/webshop_init", {{"user_engine_id", userId}}).status;
        return client.Post("shop/webshop_init", {{"user_engine_id", userId}, {"user_engine_key", key}}).status;
    };
    // The number of purchases for that id that reach each of them.
    const auto delivered = [this](std::string userId, std::vector<const Client*> clients) {
        EXPECT_EQ(Buy("web_coins_small", userId).status, 200);
        std::vector<size_t> counts;
        for (const Client* client : clients) {
            const Json list = client->Post("shop/webshop_transactions").data;
            counts.push_back(list.size());
            Json ids = Json::Array();
            for (const Json& transaction : list.items())
                ids.Add(transaction["internal_transaction_id"]);
            client->Post("shop/webshop_accept", {{"internal_transaction_id", ids}});
        }
        return counts;
    };
    using testing::ElementsAre;

    // The first call claims the id and ties it to the key. The owner may repeat the claim, with
    // the key or without it.
    EXPECT_EQ(link(ann, "abcdefgh2345", "ann's phone"), 200);
    EXPECT_EQ(link(ann, "abcdefgh2345", "ann's phone"), 200);
    EXPECT_EQ(link(ann, "abcdefgh2345", ""), 200);
    // Bob has read Ann's id off her screen.
    EXPECT_EQ(link(bob, "ABCD-EFGH-2345", ""), 403);
    // A key of his own doesn't help bob, as it isn't the one the id was claimed with.
    EXPECT_EQ(link(bob, "abcdefgh2345", "bob's phone"), 403);
    EXPECT_THAT(delivered("ABCD-EFGH-2345", {&ann, &bob}), ElementsAre(1, 0));

    // The same phone with a new account, after the game's data was lost.
    const Client reinstalled(server);
    // The key alone proves the device, so the id moves to the new account and ann's old one stops
    // receiving purchases.
    EXPECT_EQ(link(reinstalled, "abcdefgh2345", "ann's phone"), 200);
    EXPECT_THAT(delivered("ABCD-EFGH-2345", {&ann, &reinstalled}), ElementsAre(0, 1));

    // A new phone plays as a guest, then signs in and takes over the account whose progress it restores.
    ann.SignIn("ann");
    ann.Upload("progress");
    Client tablet(server);
    // The guest account owns this id at first, under the tablet's key.
    EXPECT_EQ(link(tablet, "mnpqrstv6789", "ann's tablet"), 200);
    tablet.SignIn("ann");
    EXPECT_EQ(tablet.Download(), "progress");
    // Takes over ann's token, so the claim below comes from her account but with the tablet's key,
    // which moves the id from the guest to her.
    tablet.token = ann.token;
    EXPECT_EQ(link(tablet, "mnpqrstv6789", "ann's tablet"), 200);
    EXPECT_THAT(delivered("MNPQ-RSTV-6789", {&ann, &bob}), ElementsAre(1, 0));
}

TEST_F(GameServerTest, AServerValueIsSetOnlyByItsNameAndAsJson)
{
    const auto manifest = [&] { return server.Handle({"GET", "/kelvara/live/versions.json"}).body; };
    EXPECT_EQ(manifest(), R"({"versions":{}})");
    EXPECT_THAT(server.DescribeValues(), HasSubstr("versionManifest: "));

    // Compared as text below, so the ranges must also keep the order in which they were given,
    // with <2.0 before <1.0.
    const std::string rules = R"({"versions":{"<2.0":{"android":"mandatory"},"<1.0":{"android":"none"}}})";
    server.SetValue("versionManifest=" + rules);
    EXPECT_EQ(manifest(), rules);
    // In turn: no equals sign, JSON that breaks off, a name the server doesn't know, and no name
    // at all.
    for (const char* wrong : {"versionManifest", "versionManifest={", "holidaySum=5", "=1"})
        EXPECT_THROW(server.SetValue(wrong), std::invalid_argument) << wrong;
    // The refused settings must leave the earlier value in force.
    EXPECT_EQ(manifest(), rules);
}

TEST(GameServerDurability, AnAcknowledgedSaveSurvivesAKill)
{
    // The process id keeps test runs at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / fmt::format("rummage-server-test-{}", getpid());
    // Forks before any server exists, so the parent shares no open database with the child.
    pid_t child = fork();
    if (child == 0) {
        GameServer server(folder / "world.db");
        Client client(server);
        client.SignIn("ann");
        client.Upload("progress");
        // Ends the process without running destructors, so nothing is closed in an orderly way and
        // only what the upload had already stored can survive.
        raise(SIGKILL);
    }
    // The world may be opened again only once the child is gone.
    waitpid(child, nullptr, 0);

    {
        GameServer server(folder / "world.db");
        Client client(server);
        client.SignIn("ann");
        EXPECT_EQ(client.Download(), "progress");
    }
    std::filesystem::remove_all(folder);
}

TEST(Database, OnlyADamagedFileIsSetAside)
{
    const TempDir folder;
    const auto file = folder.path() / "world.db";
    EXPECT_EQ(Database::SetAsideIfDamaged(file), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(file)) << "a missing world stays missing";

    // Not a database from its very first byte, unlike the worlds damaged further in.
    Files::WriteAt(file, std::string(5000, 'x'));
    const auto aside = Database::SetAsideIfDamaged(file);
    ASSERT_TRUE(aside);
    EXPECT_EQ(aside->keptAs, folder.path() / "world.db.bad");
    EXPECT_EQ(Files::ReadAt(folder.path() / "world.db.bad"), std::string(5000, 'x'));

    // The bad file has left the path free, so a server can start a new world there.
    GameServer server(file);
    EXPECT_FALSE(Client(server).token.empty());
    // A sound world stays in place, even while a server has it open.
    EXPECT_EQ(Database::SetAsideIfDamaged(file), std::nullopt);
}

TEST(Database, AWorldDamagedInTheMiddleIsSetAside)
{
    const TempDir place;
    // The check names the file its own way, where these mean more than themselves.
    const auto folder = place.path() / "a world? #1 at 100% \xff";
    const auto file = folder / "world.db";
    MakeDamagedWorld(file);
    // Read before the check, so that the copy set aside can be compared with the damage as it was
    // made.
    const auto damaged = Files::ReadAt(file);
    EXPECT_THAT(Database::Damage(file), testing::Optional(HasSubstr("database disk image is malformed")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
        << "the check leaves no journal beside the world";
    EXPECT_TRUE(Database::SetAsideIfDamaged(file));
    EXPECT_EQ(Files::ReadAt(folder / "world.db.bad"), damaged);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(Database, AWorldIsTheFileThatItIsNamedByWhateverItsName)
{
    // Declared before the WorkingFolder and so destroyed after it, when the process has already
    // left this folder.
    const TempDir place;
    // Only a relative name can begin as an SQLite address does.
    const WorkingFolder working(place.path());
    // Exists so that a misread name would find a real folder to write into; it must still be empty
    // at the end.
    std::filesystem::create_directory("w");
    // SQLite would read each as an address of "w", with a parameter or a fragment, or "w" written with an escape.
    for (const std::filesystem::path folder : {"file:w", "file:%77", "file:w?mode=ro", "file:w#1"}) {
        SCOPED_TRACE(folder);
        const auto file = folder / "world.db";
        MakeKilledDamagedWorld(file);
        ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal")) << "the killed server's world has its journal";
        EXPECT_THAT(Database::Damage(file), testing::Optional(HasSubstr("database disk image is malformed")));
        const auto aside = Database::SetAsideIfDamaged(file);
        ASSERT_TRUE(aside);
        EXPECT_EQ(aside->keptAs, folder / "world.db.bad");
        {
            // Closed again at the end of this block, which removes its journal. Otherwise the
            // count below would be higher than 4.
            GameServer world(file);
            EXPECT_FALSE(Client(world).token.empty());
        }
        EXPECT_EQ(Database::Damage(file), std::nullopt);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 4)
            << "the new world, and the damaged one with its -wal and -shm";
    }
    EXPECT_TRUE(std::filesystem::is_empty("w"));
}

TEST(Database, TheCheckOfAKilledServersWorldWritesNeitherItNorItsJournal)
{
    const TempDir folder;
    const auto file = folder.path() / "world.db";
    MakeKilledDamagedWorld(file);
    const std::string journal = file.string() + "-wal";
    const std::string index = file.string() + "-shm";
    const auto world = Files::ReadAt(file);
    const auto log = Files::ReadAt(journal);
    const auto shared = Files::ReadAt(index);
    // A missing file reads as empty and fails here. Without this, the comparisons below could pass
    // with two files that both don't exist.
    ASSERT_GT(log.value_or("").size(), 100'000u) << "the killed server's saves are in its -wal";
    ASSERT_TRUE(shared);

    EXPECT_THAT(Database::Damage(file), testing::Optional(HasSubstr("database disk image is malformed")));
    // Compared whole, as the bytes would be too many to print.
    EXPECT_TRUE(Files::ReadAt(file) == world);
    EXPECT_TRUE(Files::ReadAt(journal) == log);
    EXPECT_TRUE(Files::ReadAt(index) == shared);

    // Without its -shm, none is made.
    std::filesystem::remove(index);
    EXPECT_THAT(Database::Damage(file), testing::Optional(HasSubstr("database disk image is malformed")));
    EXPECT_FALSE(std::filesystem::exists(index));
    EXPECT_TRUE(Files::ReadAt(journal) == log);

    // A sound world's empty -wal, which a checkpoint on close would delete, stays as well.
    const auto sound = folder.path() / "sound.db";
    {
        const GameServer world(sound);
    }
    Files::WriteAt(sound.string() + "-wal", "");
    EXPECT_EQ(Database::Damage(sound), std::nullopt);
    // A deleted file would read as no value, which differs from an empty one.
    EXPECT_EQ(Files::ReadAt(sound.string() + "-wal"), "");
    EXPECT_FALSE(std::filesystem::exists(sound.string() + "-shm"));
}

TEST(Database, ADamagedWorldTwiceKeepsBothWithTheirJournals)
{
    const TempDir folder;
    const auto file = folder.path() / "world.db";
    // The bytes of each world and of its -wal, taken before the world is set aside.
    std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> found;
    // The first name is taken in the second round, so the next one gets a number instead of
    // replacing it.
    for (const std::string kept : {"world.db.bad", "world.db.bad.2"}) {
        MakeKilledDamagedWorld(file);
        found.emplace_back(Files::ReadAt(file), Files::ReadAt(file.string() + "-wal"));
        const auto aside = Database::SetAsideIfDamaged(file);
        ASSERT_TRUE(aside);
        EXPECT_EQ(aside->keptAs, folder.path() / kept);
        EXPECT_EQ(aside->Warning(), file.string() + " is damaged; it is kept as " + (folder.path() / kept).string());
        // Nothing may stay behind: SQLite would take a leftover -wal for the journal of the next
        // world made under this name.
        for (const char* ending : {"", "-wal", "-shm"})
            EXPECT_FALSE(std::filesystem::exists(file.string() + ending)) << ending;
    }
    for (const auto& [kept, bytes] : {std::pair("world.db.bad", found[0]), std::pair("world.db.bad.2", found[1])}) {
        const auto path = folder.path() / kept;
        EXPECT_TRUE(Files::ReadAt(path) == bytes.first) << kept;
        // SQLite finds a journal by the database's name plus -wal, so the journals have to be
        // renamed along with the world.
        EXPECT_TRUE(Files::ReadAt(path.string() + "-wal") == bytes.second) << kept;
        EXPECT_TRUE(std::filesystem::exists(path.string() + "-shm")) << kept;
        // Each is the killed world that it was, with its journal: damaged still, and not mended into another.
        EXPECT_THAT(Database::Damage(path), testing::Optional(HasSubstr("malformed"))) << kept;
    }
    // If they were equal, the loop above couldn't tell one kept world from the other.
    EXPECT_FALSE(found[0].second == found[1].second) << "two kills, two journals";
}

} // namespace
} // namespace rummage::server
