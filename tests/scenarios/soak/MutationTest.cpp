// Damaged data from every outside source. The game must play on: a crash, a hang or a logged error fails these.
#include "backend/server/ServerReply.h"
#include "base/Base32.h"
#include "config/Config.h"
#include "engine/Settings.h"
#include "engine/core/Assets.h"
#include "engine/io/Compression.h"
#include "engine/io/Files.h"
#include "engine/values/Strings.h"
#include "features/services/support/CompensationCode.h"
#include "game/EveryFeature.h"
#include "level/data/LevelManager.h"
#include "platform/analytics/RemoteConfigService.h"
#include "profile/Profile.h"
#include "server/InProcessTransport.h"
#include "tests/profile/FullProfile.h"
#include "tests/scenarios/soak/Mutator.h"
#include "tests/scenarios/soak/Rounds.h"

namespace rummage {
namespace {

/// Every module's share of a built-in document.
Json BuiltIn(std::string_view name)
{
    Json document;
    for (const auto& path : Assets::Locate(name))
        document.SetAll(Json::Parse(Assets::ReadAt(path).value()));
    return document;
}

std::map<std::string, Json> BuiltInConfiguration()
{
    const Engine engine({});
    Config& config = Config::instance();
    config.Load();
    return {config.rawEntries().begin(), config.rawEntries().end()};
}

/// Lets the server answer, and then damages what it said.
class DamagingTransport : public HttpTransport {
public:
    DamagingTransport(HttpTransport& network, Random& random) : m_network(network), m_random(random) { }

    void Send(HttpRequest request, HttpCallback done) override
    {
        // Without a token nothing else would be asked.
        const bool isSpared = m_random.Next(request.url.ends_with("gettoken") ? 2 : 4) == 0;
        m_network.Send(
            std::move(request), [=, this](const HttpResponse& reply) { done(isSpared ? reply : Damage(reply)); });
    }

    void Poll() override { m_network.Poll(); }

private:
    HttpResponse Damage(HttpResponse response)
    {
        Mutator mutator(m_random);
        const Json data = ServerReply::Decode(response.status, response.body).data;
        const int roll = m_random.Next(10);
        if (roll == 0)
            response.status = m_random.Range(100, 600);
        else if (roll == 1 || data.isNull())
            response.body = mutator.Bytes(response.body);
        else
            response.body = server::Envelope(mutator.Document(data, 3)).body;
        return response;
    }

    HttpTransport& m_network;
    Random& m_random;
};

class Mutated : public SeededTest {
protected:
    /// Far enough for most features to be open.
    static constexpr int LEVEL = 45;

    Mutated()
    {
        options.seed = seed();
        options.dataDir = folder.path();
        options.profile = PlayerAtLevel(LEVEL);
        options.config = EveryFeatureOn();
    }

    /// Home, the store, and a level from its start to whatever end.
    void PlayAround(Driver& game)
    {
        game.Home();
        game.Monkey(25);
        game.Home();
        Attempt([&] {
            game.Play();
            if (OneIn(3))
                game.Win();
            else if (OneIn(2))
                game.FillTray();
        });
        game.Monkey(25);
        game.Skip(random.Next(10 * 24 * 3600));
        game.Home();
    }

    void PlayAround()
    {
        Driver game(options);
        PlayAround(game);
    }

    Json AnyLevel() { return BuiltIn(LevelManager::GetPath(random.Next(300), LevelDifficulty::NORMAL)); }

    TempDir folder;
    DriverOptions options;
    Mutator mutator{random};
};

TEST_P(Mutated, SaveDocuments)
{
    if (seed() % 2 == 0) {
        options.profile = Json::Parse(FULL_PROFILE);
    } else {
        Driver game(options);
        game.Home();
        options.profile = game.SavedProfile();
    }
    options.profile = mutator.Document(options.profile, random.Range(3, 20));
    PlayAround();
}

TEST_P(Mutated, FilesOfTheDataFolder)
{
    Driver(options).Home();
    options.profile = {};
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
        files.insert(entry.path());
    for (const std::filesystem::path& file : files) {
        const auto bytes = Files::ReadAt(file);
        if (!bytes || file.filename().string().starts_with("server.db"))
            continue;
        const auto document = OneIn(4) ? std::nullopt : Json::TryParse(*bytes);
        Files::WriteAt(file, document ? mutator.Document(*document, 2).Dump() : mutator.Bytes(*bytes));
    }
    PlayAround();
}

TEST_P(Mutated, LevelFiles)
{
    const Json level = mutator.Document(AnyLevel(), random.Range(8, 40));
    options.remote = Json::Object({{"levels", Json::Object({{std::to_string(LEVEL), level}}).Dump()}});
    PlayAround();
}

TEST_P(Mutated, LevelBundles)
{
    const Json catalogue = mutator.Document(BuiltIn(LevelManager::PATH), seed() % 2 == 0 ? 3 : 50);
    std::vector<ZipArchive::Entry> entries{{"Levels.json", catalogue.Dump()}};
    for (const char* variant : {"Normal", "Easy"}) {
        const std::string level = mutator.Document(AnyLevel(), 20).Dump();
        entries.push_back({fmt::format("{}/Level{:04}.json", variant, LEVEL), OneIn(4) ? mutator.Bytes(level) : level});
    }
    std::string bundle = ZipArchive::Pack(entries, Settings::BUNDLE_PASSWORD);
    if (seed() % 2 == 1)
        bundle = mutator.Bytes(bundle);

    options.remote = Json::Object({{"levelBundleURL", "https://levels.example/bundle.zip"}});
    Driver game(options);
    bool wasFetched = false;
    game.network().setInterceptor([&](std::string_view path) {
        wasFetched |= path == "/bundle.zip";
        return path == "/bundle.zip" ? std::optional(HttpResponse{200, bundle}) : std::nullopt;
    });
    PlayAround(game);
    EXPECT_TRUE(wasFetched);
}

TEST_P(Mutated, RemoteDocuments)
{
    const Json allFlashSales = BuiltIn("JSON/FlashSaleEvents.json");
    const Json documents = Json::Object({
        {"segmentedSales", BuiltIn(RemoteConfigService::BUILT_IN_ANSWERS)["segmentedSales"]},
        {"flashSale", allFlashSales},
        {"rewards", BuiltIn("JSON/Rewards.json")},
        {"levelLoopPattern", Json::Array({0, 3, 9})},
    });
    for (const auto& [name, document] : documents.members())
        options.remote.Set(name, mutator.Document(document, random.Range(3, 20)).Dump());
    PlayAround();
}

TEST_P(Mutated, RemoteOverridesOfTheConfiguration)
{
    // Every other seed drives many numbers to one extreme, sparing the levels at which features open.
    const Json extremes = Json::Array({INT32_MAX, -1, 0, 1e9, INT32_MIN});
    for (const auto& [key, value] : BuiltInConfiguration()) {
        const std::string name = "config_" + Replace(key, ".", "_");
        if (seed() % 2 == 0 && OneIn(12))
            options.remote.Set(name, mutator.Value(value));
        else if (seed() % 2 == 1 && value.isNumber() && !key.ends_with("Level") && OneIn(3))
            options.remote.Set(name, extremes[seed() % extremes.size()]);
    }
    options.profile.Edit("progress").Set("crownRushLevel", 2).Set("crownRushIntroShown", true).Set("winInARow", 20);
    // A value may be in range and still make the game useless, as a fade that takes a year does.
    Attempt([this] { PlayAround(); });
}

TEST_P(Mutated, ExtremeLevelsOfTheConfiguration)
{
    // Every level key at one end and then at the other, so that each feature opens from the start and then never;
    // other seeds mix the two.
    const auto entries = BuiltInConfiguration();
    for (const int extreme : {INT32_MIN, INT32_MAX}) {
        const int other = extreme == INT32_MIN ? INT32_MAX : INT32_MIN;
        for (const auto& [key, value] : entries) {
            if (!Config::IsLevelKey(key) || !value.isNumber())
                continue;
            const bool isOther = seed() != 0 && OneIn(2);
            options.remote.Set("config_" + Replace(key, ".", "_"), isOther ? other : extreme);
        }
        Attempt([this] { PlayAround(); });
    }
}

TEST_P(Mutated, Links)
{
    const std::string links[] = {"rummage://gift/coins", "rummage://gift/expired", "rummage://open/seasonal",
        "https://links.example/invite/a?deep_link_sub1=ABCDEFGH12345678&link=invite-ABCDEFGH12345678"};
    const auto anyLink = [&] { return mutator.Bytes(links[random.Next(std::size(links))]); };
    options.profile = PlayerAtLevel(OneIn(2) ? 2 : LEVEL);
    options.link = anyLink();
    Driver game(options);
    for (int i = 0; i < 60; ++i) {
        game.OpenLink(anyLink());
        game.Monkey(1);
    }
    game.Home();
}

TEST_P(Mutated, ServerReplies)
{
    Driver game(options);
    game.Home();
    const std::string order
        = "user_id=" + game.network().Sent("shop/webshop_init").at(0)["user_engine_id"].asString() + "&product=";
    for (const char* product : {"web_daily_gift", "web_coins_small"})
        EXPECT_EQ(game.network().server().Handle({"POST", "/en/buy", order + product}).status, server::Status::OK);

    const auto damaging = std::make_shared<DamagingTransport>(game.network(), random);
    for (int start = 0; start < 3; ++start) {
        game.Restart();
        Http::setTransport(damaging);
        game.Home();
        Attempt([&] {
            for (const char* button : {"SettingsButton", "SaveProgressButton", "GoogleSignButton", "Account1"}) {
                game.Tap(button);
                game.Wait(1);
            }
        });
        game.Monkey(10);
    }
    PlayAround(game);
}

TEST_P(Mutated, SupportCodes)
{
    // Rewards by type, the ads, a store product, segments, the account, the daily bonus, the passes and the level.
    const int kinds[] = {1, 5, 9, 14, 22, 100, 101, 102, 103, 104, 105, 106, 107, 108, 1023};
    const auto anyCode = [&] {
        std::string id;
        while (id.size() < CompensationCode::ID_LENGTH)
            id += Base32::DIGITS[random.Next(32)];
        const std::string code = CompensationCode{id, kinds[random.Next(std::size(kinds))],
            OneIn(3) ? random.Next(CompensationCode::MAX_AMOUNT) : random.Next(400)}
                                     .Write();
        return OneIn(2) ? mutator.Bytes(code) : code;
    };
    Driver game(options);
    for (int i = 0; i < 8; ++i) {
        game.Home();
        Attempt([&] {
            game.Tap("SettingsButton");
            game.Until("settings");
            game.LongPress("TitleTextContainer", 1.5f);
            game.Until("userSupportInput");
            game.Tap("CodeInput");
            game.Type(anyCode());
            game.Tap("RedeemButton");
        });
        game.OpenLink("rummage://open?support=" + anyCode());
        game.Monkey(5);
    }
    PlayAround(game);
}

INSTANTIATE_TEST_SUITE_P(, Mutated, Seeds(1, 50));

} // namespace
} // namespace rummage
