// Damaged data from every outside source. The game must play on: a crash, a hang or a logged error fails these.
#include "backend/server/ServerReply.h"
#include "base/Base32.h"
#include "base/JSONUtils.h"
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

/// Finds the amounts of a save that its loader holds in range (Fields::Amount, HoldCounts and Balance) by what numbers
/// far out of range load as: 0 for the lowest, and for the highest, one below the largest value of the amount's type,
/// or the largest int for a Balance. A plain number loads as the ends of its type.
class AmountProbe {
public:
    /// `save` with each of its amounts at the largest value that the save holds. Call it while no game runs.
    static Json Largest(Json save)
    {
        const Engine engine({});
        Config::instance().Load();
        for (const auto& [key, entry] : save.members()) {
            if (!entry.isObject())
                continue;
            AmountProbe probe(key, entry);
            probe.Probe({});
            SetAmounts(save.Edit(key), probe.m_high, probe.m_low);
        }
        return save;
    }

private:
    /// Member names and element indices.
    using Path = std::vector<Json>;

    AmountProbe(std::string key, const Json& entry)
        : m_key(std::move(key)), m_entry(entry), m_reset(Reloaded(Json())), m_isReset(Reloaded(entry) == m_reset),
          m_high(entry), m_low(entry)
    {
    }

    /// What is saved of the entry after loading `entry` alone.
    Json Reloaded(const Json& entry) const
    {
        Profile::Reset();
        Profile::Deserialize(Json::Object({{m_key, entry}}));
        return Profile::Serialize()[m_key];
    }

    /// Loads the entry with every number under `place` out of range, or where that fails the load, each part of it
    /// in turn.
    void Probe(const Path& place)
    {
        const Json high = Reloaded(WithNumbersAs(place, INT64_MAX));
        const Json low = Reloaded(WithNumbersAs(place, -INT64_MAX));
        if (m_isReset || high != m_reset) {
            EditAt(m_high, place) = At(high, place);
            EditAt(m_low, place) = At(low, place);
            return;
        }
        const Json& part = At(m_entry, place);
        const auto inner = [&](Json step) {
            Path path = place;
            path.push_back(std::move(step));
            Probe(path);
        };
        for (const auto& member : part.members())
            inner(member.key);
        for (size_t i = 0; i < part.size() && part.isArray(); ++i)
            inner(i);
    }

    Json WithNumbersAs(const Path& place, const Json& number) const
    {
        Json entry = m_entry;
        Json& part = EditAt(entry, place);
        part = EveryNumberAs(part, number);
        return entry;
    }

    static Json EveryNumberAs(const Json& node, const Json& number)
    {
        if (node.isNumber())
            return number;
        Json result = node;
        for (const auto& [key, value] : node.members())
            result.Set(key, EveryNumberAs(value, number));
        for (size_t i = 0; i < node.size() && node.isArray(); ++i)
            result.Edit(i) = EveryNumberAs(node[i], number);
        return result;
    }

    static const Json& At(const Json& node, const Path& path)
    {
        const Json* at = &node;
        for (const Json& step : path)
            at = step.isString() ? &(*at)[step.asString()] : &(*at)[static_cast<size_t>(step.asLong())];
        return *at;
    }

    static Json& EditAt(Json& node, const Path& path)
    {
        Json* at = &node;
        for (const Json& step : path)
            at = step.isString() ? &at->Edit(step.asString()) : &at->Edit(static_cast<size_t>(step.asLong()));
        return *at;
    }

    /// Levels, ids and steps are held the same way, but are places rather than amounts, and keep their values. So does
    /// the count of repeats of the picture's last reward, as each repeat is a bar that fills on its screen.
    static bool IsKept(std::string_view name)
    {
        return Config::IsLevelKey(name) || name == "level" || name.ends_with("Id") || name.ends_with("Step")
            || name == "additionalTimesRepeatLastReward";
    }

    static void SetAmounts(Json& save, const Json& high, const Json& low)
    {
        if (save.isNumber()) {
            if ((high == INT32_MAX - 1 || high == INT64_MAX - 1 || high == INT32_MAX) && low == 0)
                save = high;
        }
        for (const auto& member : save.members()) {
            if (!IsKept(member.key) && high.Has(member.key) && low.Has(member.key))
                SetAmounts(save.Edit(member.key), high[member.key], low[member.key]);
        }
        for (size_t i = 0; i < std::min({save.size(), high.size(), low.size()}) && save.isArray(); ++i)
            SetAmounts(save.Edit(i), high[i], low[i]);
    }

    std::string m_key;
    Json m_entry;
    Json m_reset;
    /// The entry loads as its reset state, so that a load that fails looks like one that works.
    bool m_isReset;
    Json m_high;
    Json m_low;
};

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

TEST_P(Mutated, LargestAmountsOfTheSave)
{
    // A player far enough for every feature to run: before the features have started, after, and with every list
    // of the save filled. After, the pass's missions are due, so that they are drawn while the others run.
    const Json before = PlayerAtLevel(60);
    options.profile = before;
    Json after;
    {
        Driver game(options);
        game.Home();
        after = game.SavedProfile();
    }
    after.Edit("seasonPass").Set("resetTimeOfSeasonPassMissions", JSONUtils::EncodeDate(options.now));
    Json full = Json::Parse(FULL_PROFILE);
    full.Edit("progress").Set("level", 59);
    for (const Json& save : {before, after, full}) {
        options.profile = AmountProbe::Largest(save);
        Driver game(options);
        // A won level, for what each feature counts at its end.
        Attempt([&] {
            game.Home();
            game.Play();
            game.Win();
        });
        PlayAround(game);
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
