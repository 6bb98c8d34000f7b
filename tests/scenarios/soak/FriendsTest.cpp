// Friends on one rummage-server, each device a game process of its own that is killed outright at random moments
// and started again. Afterwards every device takes what waits for it, and a check reads the server's world and every
// device's save: no gift, key, chest or medal may be counted twice or lost, and the team's rules must have held.
#include "engine/io/Files.h"
#include "features/teamchest/TeamChestManager.h"
#include "features/teamchest/TeamChestRecords.h"
#include "profile/Profile.h"
#include "server/Database.h"
#include "tests/scenarios/soak/FriendsDevice.h"
#include "tests/scenarios/soak/Rounds.h"
#include "tests/scenarios/soak/WriteWatch.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <map>
#include <thread>

namespace rummage {
namespace {

namespace fs = std::filesystem;
using server::Database;

/// One mission a difficulty, so that one won level with its key finishes the day's missions and posts the note that
/// hands each mate a key.
constexpr const char* MISSIONS = R"({
    "normal": [{"type": "collect_x_keys", "amount": 1, "keysReward": 5, "weight": 1.0}],
    "hard": [{"type": "win_x_levels", "amount": 1, "keysReward": 10, "weight": 1.0}],
    "veryHard": [{"type": "earn_x_stars", "amount": 1, "keysReward": 20, "weight": 1.0}]
})";
/// Small, so that the chests along it are reached within a run.
constexpr int CHEST_GOAL = 40;
constexpr int MEMBERS_MAX = 50;
/// The most rounds of settling after the kills; each round lets every device take what its mates' last round left.
constexpr int SETTLING_ROUNDS = 4;

/// A device's process, killed outright when this goes unless it has ended by itself.
class DeviceProcess {
public:
    DeviceProcess(const FriendsWorld& world, int device, uint64_t seed, bool isSettling)
    {
        const fs::path log = world.folder / fmt::format("device{}.log", device);
        m_id = fork();
        if (m_id < 0)
            throw std::runtime_error("cannot start a process");
        if (m_id > 0)
            return;
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        PlayAsDevice(world, device, seed, isSettling);
    }
    DeviceProcess(const DeviceProcess&) = delete;

    ~DeviceProcess()
    {
        if (m_id > 0) {
            kill(m_id, SIGKILL);
            waitpid(m_id, nullptr, 0);
        }
    }

    bool isRunning() const
    {
        siginfo_t ending{};
        return waitid(P_PID, id_t(m_id), &ending, WEXITED | WNOHANG | WNOWAIT) == 0 && ending.si_pid == 0;
    }

    /// How it ended by itself: its exit code, or -1 for a signal.
    int Wait()
    {
        int status = 0;
        waitpid(std::exchange(m_id, -1), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_id = -1;
};

/// What a device's save says, read from its file.
struct DeviceSave {
    int device = 0;
    int64_t account = 0;
    Json saved;

    const Json& teams() const { return saved["teams"]; }
    int TeamMateLives() const
    {
        int lives = 0;
        for (const Json& voucher : saved["lives"]["vouchers"].items())
            lives += voucher["sourceType"].asString() == "teamMate" ? voucher["count"].asInt() : 0;
        return lives;
    }
};

/// The invariants of the world after a run, each a function that adds a line naming the offending ids.
class WorldCheck {
public:
    WorldCheck(const fs::path& database, std::vector<DeviceSave> devices)
        : m_db(database), m_devices(std::move(devices))
    {
    }

    std::vector<std::string> Faults()
    {
        Membership();
        EachAskTakesOneLifeFromEachGiver();
        EachLifeGivenIsStoredAndReceivedOnce();
        EachClaimIsOneAMember();
        ChestsArePaidOnceEach();
        KeysAndHelpsAreTheDevices();
        PurchaseGiftsAreTheDevices();
        MedalsAreTheDevices();
        CommunityItemsAreCountedOnce();
        return m_faults;
    }

    /// How much of each thing the run did, so that a run that did nothing is seen as one.
    std::string Figures()
    {
        int chests = 0;
        int64_t collected = 0;
        for (const DeviceSave& device : m_devices) {
            chests += device.teams()["chestsCollected"].asInt();
            collected += device.saved["communityCollection"]["personalCurrency"].asLong();
        }
        return fmt::format(
            "{} asks, {} lives given, {} chat lines, {} chest notes with {} keys claimed, {} purchase gifts ({} of the "
            "teams sale) with {} claims, {} chest keys, {} chests claimed, {} medals, {} community items of the {} "
            "collected",
            Number("SELECT count(*) FROM team_chat WHERE msg_type = 'askfor'"),
            Number("SELECT count(*) FROM team_storage"),
            Number("SELECT count(*) FROM team_chat WHERE msg_type = 'chat_text'"),
            Number("SELECT count(*) FROM team_chat WHERE msg_type = 'claimed_object'"),
            Number("SELECT coalesce(sum(received), 0) FROM team_chat WHERE msg_type = 'claimed_object'"),
            Number("SELECT count(*) FROM team_chat WHERE msg_type IN ('team_sale', 'season_pass')"),
            Number("SELECT count(*) FROM team_chat WHERE msg_type = 'team_sale'"),
            Number("SELECT coalesce(sum(received), 0) FROM team_chat WHERE msg_type IN ('team_sale', 'season_pass')"),
            Number("SELECT coalesce(sum(keys), 0) FROM team_chest_keys"), chests,
            Number("SELECT coalesce(sum(medals), 0) FROM season_medals"),
            Number("SELECT coalesce(sum(items), 0) FROM holiday_items"), collected);
    }

private:
    template <class... Values>
    void Fault(fmt::format_string<Values...> text, Values&&... values)
    {
        m_faults.push_back(fmt::format(text, std::forward<Values>(values)...));
    }

    int64_t Number(const char* sql, Database::Parameters parameters = {}) { return m_db.Number(sql, parameters); }

    /// Every device is in the one team, as its save says; the team has room and an owner among its members.
    void Membership()
    {
        const int64_t team = Number("SELECT id FROM teams WHERE name = ?", {std::string(TEAM_NAME)});
        if (Number("SELECT count(*) FROM teams WHERE name = ?", {std::string(TEAM_NAME)}) != 1)
            Fault("membership: not one team named {}", TEAM_NAME);
        for (const DeviceSave& device : m_devices) {
            const int64_t server = Number("SELECT team FROM team_members WHERE member = ?", {device.account});
            if (server != team || device.teams()["teamId"].asLong() != server)
                Fault("membership: device {} (account {}) is in team {} on the server and {} in its save",
                    device.device, device.account, server, device.teams()["teamId"].asLong());
            if (device.teams()["userLightId"].asLong() != device.account)
                Fault("membership: device {} saved light id {} for account {}", device.device,
                    device.teams()["userLightId"].asLong(), device.account);
        }
        for (const auto& row : m_db.Run(R"(SELECT id, owner, (SELECT count(*) FROM team_members WHERE team = id),
                (SELECT count(*) FROM team_members WHERE team = id AND member = owner) FROM teams)"))
            if (row.Int(2) == 0 || row.Int(2) > MEMBERS_MAX || row.Int(3) != 1)
                Fault("membership: team {} has {} members and owner {} among them {} times", row.Int(0), row.Int(2),
                    row.Int(1), row.Int(3));
    }

    /// An ask takes no more than it desired, one life from each giver, none from its asker.
    void EachAskTakesOneLifeFromEachGiver()
    {
        for (const auto& row : m_db.Run(R"(SELECT req_id, owner, desired, received,
                (SELECT count(*) FROM team_chat_answers AS a WHERE a.req_id = c.req_id),
                (SELECT count(*) FROM team_chat_answers AS a WHERE a.req_id = c.req_id AND a.member = c.owner)
                FROM team_chat AS c WHERE msg_type = 'askfor')"))
            if (row.Int(3) != row.Int(4) || row.Int(3) > row.Int(2) || row.Int(5) != 0)
                Fault("asks: ask {} of {} desired {}, counts {} received, has {} givers, {} of them its asker",
                    row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4), row.Int(5));
    }

    /// Each life given waits once in its asker's storage, is taken once, and is a voucher on the asker's device; the
    /// helps counted on the server are the lives given and received.
    void EachLifeGivenIsStoredAndReceivedOnce()
    {
        for (const DeviceSave& device : m_devices) {
            const int64_t given = Number(R"(SELECT count(*) FROM team_chat_answers JOIN team_chat USING (req_id)
                WHERE msg_type = 'askfor' AND member = ?)",
                {device.account});
            const int64_t received = Number(R"(SELECT count(*) FROM team_chat_answers JOIN team_chat USING (req_id)
                WHERE msg_type = 'askfor' AND owner = ?)",
                {device.account});
            const int64_t stored = Number("SELECT count(*) FROM team_storage WHERE account = ?", {device.account});
            const int64_t waiting
                = Number("SELECT count(*) FROM team_storage WHERE account = ? AND NOT accepted", {device.account});
            const auto helps = m_db.First("SELECT sent, received FROM team_helps WHERE member = ?", {device.account});
            const int64_t sent = helps ? helps->Int(0) : 0, helped = helps ? helps->Int(1) : 0;
            if (stored != received || waiting != 0 || device.TeamMateLives() != received)
                Fault("gifts: account {} (device {}) was given {} lives, of which {} were stored, {} are still "
                      "waiting and {} are vouchers on the device",
                    device.account, device.device, received, stored, waiting, device.TeamMateLives());
            if (sent != given || helped != received)
                Fault("gifts: account {} gave {} and was given {}, but its helps count {} sent and {} received",
                    device.account, given, received, sent, helped);
        }
    }

    /// A gift or a chest note is claimed once a member, never by its poster, and counts its claims.
    void EachClaimIsOneAMember()
    {
        for (const auto& row : m_db.Run(R"(SELECT req_id, msg_type, owner, desired, received,
                (SELECT count(*) FROM team_chat_answers AS a WHERE a.req_id = c.req_id),
                (SELECT count(*) FROM team_chat_answers AS a WHERE a.req_id = c.req_id AND a.member = c.owner)
                FROM team_chat AS c WHERE msg_type IN ('claimed_object', 'team_sale', 'season_pass'))"))
            if (row.Int(4) != row.Int(5) || row.Int(4) > row.Int(3) || row.Int(6) != 0)
                Fault("claims: {} {} of {} for {} counts {} claims, has {}, {} of them its poster's", row.Text(1),
                    row.Int(0), row.Int(2), row.Int(3), row.Int(4), row.Int(5), row.Int(6));
        for (const auto& row : m_db.Run(R"(SELECT a.member, a.req_id FROM team_chat_answers AS a
                JOIN team_chat AS c USING (req_id) WHERE c.msg_type = 'claimed_object' AND NOT EXISTS (
                    SELECT 1 FROM team_chest_keys AS k WHERE k.member = a.member AND k.team = c.team))"))
            Fault(
                "claims: account {} claimed the key of note {} but found no keys for its team", row.Int(0), row.Int(1));
    }

    /// Each device has claimed every chest that its team's keys reached this week, and none beyond them.
    void ChestsArePaidOnceEach()
    {
        for (const DeviceSave& device : m_devices) {
            const int64_t team = device.teams()["teamId"].asLong();
            const int64_t end = device.teams()["endTimeOfTeamChest"].asLong();
            TeamChestResponse chest;
            chest.chest_goal = CHEST_GOAL;
            chest.chest_collected = int(
                Number("SELECT coalesce(sum(keys), 0) FROM team_chest_keys WHERE team = ? AND window = ? - 604800000",
                    {team, end}));
            const int reached = TeamChestManager::ReachedChests(chest);
            const int claimed = device.teams()["chestsCollected"].asInt();
            if (claimed != reached)
                Fault("chests: device {} claimed {} chests of the week ending {}, whose {} keys reach {}",
                    device.device, claimed, end, chest.chest_collected, reached);
        }
    }

    /// The chest keys that the server counts for each player are those its device handed to the team, in won levels,
    /// missions and claimed notes, the lives that it counts as given are those whose coin the device paid, and the
    /// gifts of mates' purchases that it counts as claimed are those the device paid: a kill anywhere neither repeats
    /// nor loses one, and no answer in the chat waits unsent.
    void KeysAndHelpsAreTheDevices()
    {
        for (const DeviceSave& device : m_devices) {
            const Json& owed = device.saved["teamResults"];
            const int64_t keys
                = Number("SELECT coalesce(sum(keys), 0) FROM team_chest_keys WHERE member = ?", {device.account});
            const int64_t given = Number(R"(SELECT count(*) FROM team_chat_answers JOIN team_chat USING (req_id)
                WHERE msg_type = 'askfor' AND member = ?)",
                {device.account});
            if (keys != owed["chestKeys"].asLong())
                Fault("keys: account {} (device {}) handed {} chest keys to its team, the server counts {}",
                    device.account, device.device, owed["chestKeys"].asLong(), keys);
            if (given != owed["livesGiven"].asLong())
                Fault("helps: account {} (device {}) was paid for {} lives given, the server counts {}", device.account,
                    device.device, owed["livesGiven"].asLong(), given);
            const int64_t gifts = Number(R"(SELECT count(*) FROM team_chat_answers JOIN team_chat USING (req_id)
                WHERE msg_type IN ('team_sale', 'season_pass') AND member = ?)",
                {device.account});
            if (gifts != owed["giftsClaimed"].asLong())
                Fault("gifts: account {} (device {}) was paid {} gifts of its mates' purchases, the server counts {} "
                      "claims",
                    device.account, device.device, owed["giftsClaimed"].asLong(), gifts);
            if (const size_t waiting = owed["answers"].size(); waiting > 0)
                Fault("answers: device {} still holds {} chat answers that the server never took", device.device,
                    waiting);
        }
    }

    /// The gifts that the server posted of each player's purchases are those the device bought: a teams-sale gift for
    /// each offer in the save's purchases, and one premium pass note at most, from a player whose device holds the pass
    /// and whom the server marks so. A kill between the purchase and its post neither loses nor repeats one.
    void PurchaseGiftsAreTheDevices()
    {
        for (const DeviceSave& device : m_devices) {
            const Json& owed = device.saved["teamResults"];
            const auto bought = std::ranges::count_if(device.saved["previousPurchases"]["purchases"].items(),
                [](const Json& purchase) { return purchase["product"].asString().starts_with("teamSale"); });
            const int64_t posted
                = Number("SELECT count(*) FROM team_chat WHERE msg_type = 'team_sale' AND owner = ?", {device.account});
            const int64_t periods = Number("SELECT count(*) FROM team_sale_posts WHERE account = ?", {device.account});
            if (posted != bought || posted != periods || owed["giftsPosted"].asLong() != bought)
                Fault("sale gifts: account {} (device {}) bought {} teams-sale offers and counts {} gifts handed to "
                      "its team; the server posted {} for {} purchases",
                    device.account, device.device, bought, owed["giftsPosted"].asLong(), posted, periods);
            const bool holds = device.saved["seasonPass"]["hasPremiumPass"].asBool();
            const int64_t marked = Number("SELECT count(*) FROM season_passes WHERE account = ?", {device.account});
            const int64_t notes = Number(
                "SELECT count(*) FROM team_chat WHERE msg_type = 'season_pass' AND owner = ?", {device.account});
            if (marked != (holds ? 1 : 0) || notes > marked)
                Fault("pass gifts: account {} (device {}) {} the premium pass; the server marks it {} times and posted "
                      "{} notes",
                    device.account, device.device, holds ? "holds" : "lacks", marked, notes);
            if (const size_t waiting = owed["gifts"].size(); waiting > 0)
                Fault("gifts: device {} still holds {} gifts of its purchases that the server never took",
                    device.device, waiting);
        }
    }

    /// One board entry for each player, with the medals that its device counted.
    void MedalsAreTheDevices()
    {
        for (const DeviceSave& device : m_devices) {
            const Json& account = device.saved["server"];
            const auto row = m_db.First("SELECT season, medals FROM season_medals WHERE account = ?", {device.account});
            const int64_t medals = account["medals"].asLong();
            if (medals > 0 && (!row || row->Text(0) != account["season"].asString() || row->Int(1) != medals))
                Fault("medals: account {} (device {}) counted {} in season {}, the server has {} in {}", device.account,
                    device.device, medals, account["season"].asString(), row ? row->Int(1) : 0,
                    row ? row->Text(0) : "none");
        }
        if (Number("SELECT count(*) FROM season_medals") > std::ssize(m_devices))
            Fault("medals: more board entries than players");
    }

    /// The holiday sum holds each item that a device collected exactly once, even when a kill or the network cut
    /// off its first request, no device has seen a sum beyond the world's, and no team result waits unsent.
    void CommunityItemsAreCountedOnce()
    {
        const int64_t sum = Number("SELECT coalesce(sum(items), 0) FROM holiday_items");
        for (const DeviceSave& device : m_devices) {
            const Json& collection = device.saved["communityCollection"];
            const int64_t counted = Number("SELECT items FROM holiday_items WHERE account = ?", {device.account});
            if (counted != collection["personalCurrency"].asLong() || collection["globalCurrency"].asLong() > sum)
                Fault("holiday: account {} (device {}) collected {} items and saw a sum of {}; the world counts {} of "
                      "its {}",
                    device.account, device.device, collection["personalCurrency"].asLong(),
                    collection["globalCurrency"].asLong(), counted, sum);
            if (const size_t waiting = device.saved["teamResults"]["pending"].size(); waiting > 0)
                Fault("results: device {} still holds {} team results that the server never took", device.device,
                    waiting);
        }
    }

    Database m_db;
    std::vector<DeviceSave> m_devices;
    std::vector<std::string> m_faults;
};

class Friends : public SeededTest {
protected:
    int devices() const { return IsLongSoak() && seed() % 2 == 1 ? 4 : 2; }
    int kills() const { return IsLongSoak() ? 8 * devices() : 3 * devices(); }

    /// Half the kills fall just after one of the device's saves, where a claim and its payment are written, and the
    /// others at any time. Each device lives some ten seconds on average, long enough to win a level now and then.
    void AwaitTheMoment(const fs::path& data, const DeviceProcess& device)
    {
        const int spanMs = 20'000 / devices();
        if (OneIn(2)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500 + random.Next(spanMs)));
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(random.Next(spanMs / 2)));
        const WriteWatch watch(data);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        for (int writes = random.Next(30); writes >= 0; --writes)
            watch.AwaitOne([&] { return device.isRunning() && std::chrono::steady_clock::now() < giveUp; });
        std::this_thread::sleep_for(std::chrono::microseconds(OneIn(2) ? 0 : random.Next(3000)));
    }

    uint64_t NextSeed() { return uint64_t(seed()) * 100'000 + uint64_t(++m_starts); }

    /// The server's clock now, which every device starts on.
    static std::string MachineNow()
    {
        const auto seconds = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch());
        return DateTime::FromUnixSeconds(seconds.count()).ToIso8601();
    }

    /// Each device's saved keys handed to its team and chests claimed, read from its file (none before its first save).
    std::vector<int64_t> TeamTallies() const
    {
        std::vector<int64_t> tallies;
        for (int device = 0; device < devices(); ++device) {
            const auto file = Files::ReadAt(DeviceFolder(m_world, device) / Profile::ENCRYPTED_FILE_NAME);
            if (!file)
                continue;
            const Json saved = Json::Parse(Profile::DecryptData(*file));
            tallies.push_back(saved["teamResults"]["chestKeys"].asLong());
            tallies.push_back(saved["teams"]["chestsCollected"].asLong());
        }
        return tallies;
    }

    std::vector<DeviceSave> ReadSaves()
    {
        Database db(m_world.folder / "server.db");
        std::vector<DeviceSave> saves;
        for (int device = 0; device < devices(); ++device) {
            const fs::path file = DeviceFolder(m_world, device) / Profile::ENCRYPTED_FILE_NAME;
            Json saved = Json::Parse(Profile::DecryptData(Files::ReadAt(file).value()));
            const int64_t account
                = db.Number("SELECT account FROM tokens WHERE token = ?", {saved["server"]["token"].asString()});
            saves.push_back({device, account, std::move(saved)});
        }
        return saves;
    }

    /// A failed run's server, saves and logs go where RUMMAGE_KEEP_WORLDS says, if it says.
    void KeepWorldIfFailed() const
    {
        const char* keep = std::getenv("RUMMAGE_KEEP_WORLDS");
        if (!keep || !HasFailure())
            return;
        const fs::path copy = fs::path(keep) / fmt::format("friends-{}", seed());
        fs::remove_all(copy);
        fs::create_directories(copy);
        fs::copy(m_world.folder, copy, fs::copy_options::recursive);
    }

    TempDir m_folder;
    FriendsWorld m_world{m_folder.path(), "", MachineNow()};
    int m_starts = 0;
};

TEST_P(Friends, KeepOneWorldThroughKills)
{
    fs::create_directories(m_world.folder / "overlay/features/teamchest/JSON");
    Files::WriteAt(m_world.folder / "overlay/features/teamchest/JSON/TeamChestMissions.json", MISSIONS);
    ServerProcess server(m_world.folder / "server.db",
        {"--value", "teamSimulation=false", "--value", fmt::format("teamChestGoals=[[1, {}]]", CHEST_GOAL), "--value",
            "holidayItemsBase=0"});
    m_world.url = server.FirstLine();
    ASSERT_THAT(m_world.url, testing::StartsWith("http://127.0.0.1:"));

    {
        std::vector<std::optional<DeviceProcess>> running(static_cast<size_t>(devices()));
        for (auto& device : running)
            device.emplace(m_world, int(&device - running.data()), NextSeed(), false);
        for (int kill = 0; kill < kills(); ++kill) {
            const int device = random.Next(devices());
            AwaitTheMoment(DeviceFolder(m_world, device), *running[size_t(device)]);
            running[size_t(device)].reset();
            running[size_t(device)].emplace(m_world, device, NextSeed(), false);
        }
    }
    // A device settling late may hand the team keys that reach a chest its mates settled before: the devices settle
    // in turn again until a whole round changes no save's keys or chests.
    for (int round = 0, changed = 1; changed && round < SETTLING_ROUNDS; ++round) {
        const std::vector<int64_t> before = TeamTallies();
        for (int device = 0; device < devices(); ++device)
            EXPECT_EQ(DeviceProcess(m_world, device, NextSeed(), true).Wait(), 0)
                << "device " << device << " logged an error: " << m_world.folder.string();
        changed = TeamTallies() != before;
    }
    EXPECT_TRUE(server.Stop());

    WorldCheck check(m_world.folder / "server.db", ReadSaves());
    EXPECT_THAT(check.Faults(), testing::IsEmpty());
    fmt::print("{} devices, {} kills: {}\n", devices(), kills(), check.Figures());
    KeepWorldIfFailed();
}

INSTANTIATE_TEST_SUITE_P(, Friends, Seeds(1, 12));

} // namespace
} // namespace rummage
