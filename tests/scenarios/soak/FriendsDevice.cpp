#include "tests/scenarios/soak/FriendsDevice.h"

#include "backend/OnlineTimeManager.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/values/Random.h"
#include "features/events/holiday/community/CommunityCollectionManager.h"
#include "features/passes/season/SeasonPassManager.h"
#include "features/teamchest/TeamChestManager.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/sale/TeamsSaleManager.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/social/ProfileTeams.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Player.h"
#include "tests/scenarios/storesales/SaleScenario.h"

#include <fmt/core.h>

#include <unistd.h>

#include <optional>

namespace rummage {
namespace {

namespace fs = std::filesystem;

/// Where device 0 writes the id of its team for the others to join.
fs::path TeamFile(const FriendsWorld& world)
{
    return world.folder / "team";
}

/// The teams sale runs for two days from yesterday's sale hour, so that it is on at any time of the world's day.
Json WorldConfig(DateTime now)
{
    Json config = Json::Object();
    const int yesterday = static_cast<int>(now.AddDays(-1).dayOfWeek()) + 1;
    for (const auto& [key, value] :
        {std::pair{"teamChest.enabled", Json(true)}, {"teamChest.minimumLevel", 20}, {"teamChest.keysCountWeight1", 1},
            {"communityCollection.enabled", true}, {"communityCollection.minimumLevel", 20},
            {"communityCollection.itemsInLevelWeights", Json::Array({0, 1})}, {"dailyBonus.enabled", false},
            {"starTournament.enabled", false}, {"winStreak.enabled", false}, {"removeAdsSale.enabled", false},
            {"customEndlessSale.enabled", false}, {"pickOneSale.enabled", false}, {"endlessSale.enabled", false},
            {"superBooster.enabled", false}, {"tutorials.inGameEnabled", false},
            {"teams.teamRecommendationEnabled", false}, {"teamsSale.enabled", true}, {"teamsSale.dayOfWeek", yesterday},
            {"teamsSale.durationHours", 48}, {"seasonPass.enabled", true}, {"seasonPass.minimumLevel", 1}})
        config.Set(key, value);
    return config;
}

class Device : public Tracked {
public:
    Device(const FriendsWorld& world, int device, uint64_t seed)
        : m_world(world), m_device(device), m_random(int(seed)), m_game(Options(world, device, seed))
    {
        m_game.WaitFor("the team service", [] {
            const TeamsManager* teams = TeamsManager::existing();
            return teams && teams->status() == TeamsStatus::ACTIVE && TeamsManager::userLightId() != 0;
        });
    }

    [[noreturn]] void Play()
    {
        constexpr void (Device::*ACTS[])()
            = {&Device::Chat, &Device::AskForLives, &Device::GiveAndClaim, &Device::GiveAndClaim, &Device::WinALevel,
                &Device::WinALevel, &Device::GoHome, &Device::LeaveForAWhile, &Device::BuyForTheTeam};
        for (;;) {
            Attempt(&Device::JoinTheTeam);
            Attempt(ACTS[m_random.Next(int(std::size(ACTS)))]);
        }
    }

    /// Takes what waits: the inbox and the chat are read, medals sent, chests claimed on the way home.
    void Settle()
    {
        Attempt(&Device::JoinTheTeam);
        Attempt(&Device::OpenTheChat);
        Attempt(&Device::GoHome);
        m_game.Wait(5);
        Attempt(&Device::GoHome);
    }

private:
    static DriverOptions Options(const FriendsWorld& world, int device, uint64_t seed)
    {
        DriverOptions options;
        options.dataDir = DeviceFolder(world, device);
        options.serverUrl = world.url;
        options.seed = seed;
        options.now = DateTime::Parse(world.now).value();
        options.config = WorldConfig(options.now);
        options.dataOverlay = world.folder / "overlay";
        if (!fs::exists(options.dataDir / "profile.dat"))
            options.profile = PlayerAtLevel(30);
        return options;
    }

    /// A step that may honestly fail, as a level may be lost or a mate's ask gone.
    void Attempt(void (Device::*act)())
    {
        try {
            (this->*act)();
        } catch (const DriverError& failure) {
            Log::Warning("device {}: {}", m_device, failure.what());
        }
    }

    /// Runs a request and waits for its answer.
    template <class... Values>
    void Ask(const std::type_identity_t<std::function<void(Callback<Values...>)>>& request)
    {
        bool answered = false;
        request({*this, [&](Values...) { answered = true; }});
        m_game.WaitFor("the answer", [&] { return answered; });
    }

    static TeamsManager& Teams() { return TeamsManager::instance(); }

    void JoinTheTeam()
    {
        const fs::path file = TeamFile(m_world);
        if (TeamsManager::teamId() == 0 && m_device == 0)
            Ask<int>([](auto done) { Teams().CreateTeam(TEAM_NAME, "One server", 3, 0, false, done); });
        if (TeamsManager::teamId() != 0 && m_device == 0 && !fs::exists(file)) {
            Files::WriteAt(file.string() + ".new", std::to_string(TeamsManager::teamId()));
            fs::rename(file.string() + ".new", file);
        }
        const auto team = Files::ReadAt(file);
        if (TeamsManager::teamId() == 0 && team)
            Ask<bool, int>([&](auto done) { Teams().JoinTeam(done, std::stoi(*team), false); });
        BackdateTheJoin();
    }

    /// The friends have been a team since before the day's missions began, so that each may claim a key from a mate's
    /// note, which the game offers only to those who were in the team then. The server still holds a note's keys for
    /// the mates of its own time.
    static void BackdateTheJoin()
    {
        ProfileTeams& mine = Profile::instance().teams();
        const DateTime dayStart = OnlineTimeManager::instance().utcNow().date();
        if (TeamsManager::teamId() != 0 && mine.joinTeamTime >= dayStart)
            mine.joinTeamTime = dayStart.AddMinutes(-1);
    }

    /// A mate leaves and is back at the next turn; the founder stays, so that the team lives on.
    void LeaveForAWhile()
    {
        if (m_device != 0 && TeamsManager::teamId() != 0)
            Ask<bool>([](auto done) { Teams().LeaveTeam(done); });
    }

    void Chat()
    {
        Ask<int>([&](auto done) { Teams().TeamChatPost(done, fmt::format("Hi from device {}", m_device)); });
    }

    void AskForLives()
    {
        if (Teams().CanAskForLives())
            Ask<bool>([](auto done) { Teams().TeamChatAskFor(done, 5); });
    }

    void OpenTheChat()
    {
        m_game.Home();
        m_game.Tap("TeamsButton");
        m_game.Wait(3);
    }

    /// Whether the chat as last read holds an entry of that type that the player may still answer.
    static bool IsOpen(std::string_view type)
    {
        return std::ranges::any_of(Teams().cachedTeamChatData(), [&](const TeamChatReadEntryResponse& entry) {
            return entry.msg_type == type && entry.msg_content.can_response;
        });
    }

    /// Buys an offer of the teams sale by taps, and the premium season pass once: each leaves the mates a gift.
    void BuyForTheTeam()
    {
        m_game.Home();
        if (!SeasonPassManager::instance().HasPremiumPass())
            SeasonPassManager::instance().OnPurchaseSeasonPass(false);
        if (TeamsSaleManager::instance().status() != TeamsSaleStatus::ACTIVE)
            return;
        TapWhenThere(m_game, "TeamsSaleButton");
        m_game.Until("teamsSale");
        for (const char* offer : {"BronzeOfferCard", "SilverOfferCard", "GoldOfferCard"})
            if (const std::string button = fmt::format("{}/PurchaseButton", offer); m_game.CanTap(button)) {
                Buy(m_game, button);
                return;
            }
    }

    /// Claims a mate's note or gift of that chat type, when the chat offers one, by a tap on its row's button.
    void ClaimByTap(std::string_view type, const std::string& button)
    {
        if (!IsOpen(type))
            return;
        m_game.WaitFor(
            "the row to claim", [&] { return m_game.CanTap(button); }, 10);
        m_game.Tap(button);
    }

    /// Gives a life to each mate's ask and claims a mate's chest note and gifts, by taps in the chat.
    void GiveAndClaim()
    {
        OpenTheChat();
        for (int taps = 0; taps < 3 && m_game.CanTap("HelpButton"); ++taps) {
            m_game.Tap("HelpButton");
            m_game.Wait(m_random.Value() * 2);
        }
        ClaimByTap("claimed_object", "TeamChatTeamsChestKeyNotificationElement/ClaimButton");
        ClaimByTap("team_sale", "TeamChatTeamsSaleOfferGiftCard/ClaimButton");
        ClaimByTap("season_pass", "TeamChatSeasonPassPurchaseNotificationElement/ClaimButton");
        m_game.Wait(m_random.Value() * 3);
    }

    /// Wins a level by taps, picking up the keys and community items on its board first.
    void WinALevel()
    {
        m_game.Home();
        m_game.Play();
        m_game.WaitFor(
            "the board", [] { return Level::current() && Level::current()->state() == Level::State::GAME_ON; });
        TeamChestManager& chest = TeamChestManager::instance();
        CommunityCollectionManager& collection = CommunityCollectionManager::instance();
        Player player(m_game);
        player.PickAll(
            ItemType::TEAM_CHEST_KEY, chest.generatedKeysCount, [&chest] { return chest.teamChestKeyCollectCount(); });
        player.PickAll(ItemType::COMMUNITY_COLLECTION_ITEM, collection.currencyGeneratedCount(),
            [&collection] { return collection.currencyCollectCount(); });
        m_game.Win();
        m_game.WaitFor("the way home", [&] {
            if (m_game.CanTap("ContinueButton"))
                m_game.Tap("ContinueButton");
            return m_game.top() != "game";
        });
    }

    void GoHome() { m_game.Home(); }

    const FriendsWorld& m_world;
    const int m_device;
    Random m_random;
    Driver m_game;
};

} // namespace

fs::path DeviceFolder(const FriendsWorld& world, int device)
{
    return world.folder / fmt::format("device{}", device);
}

void PlayAsDevice(const FriendsWorld& world, int device, uint64_t seed, bool isSettling)
{
    try {
        std::optional<Device> phone(std::in_place, world, device, seed);
        if (!isSettling)
            phone->Play();
        phone->Settle();
        phone.reset();
        _exit(Log::errorCount() > 0 ? 1 : 0);
    } catch (const std::exception& failure) {
        Log::Error("device {}: {}", device, failure.what());
        _exit(2);
    }
}

} // namespace rummage
