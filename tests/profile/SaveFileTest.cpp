/*
 * Drives a profile between memory and profile.dat: serialized, enciphered, written, read back and,
 * when the file is no good, moved aside for a new one. The tests set fields on the one shared
 * profile, call Save, Load or Relaunch, and then judge by the file as deciphered from disk, by the
 * results that OnPostLoad and OnPostSave send, and by the logged warnings. Failures are brought on
 * by cut files, folders that occupy names, a simulated full disk and a clock that throws.
 * Configuration values are replaced before the load that is to use them.
 */
#include "base/Clock.h"
#include "engine/Settings.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SetAside.h"
#include "engine/values/Strings.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileMeta.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "tests/profile/FullProfile.h"
#include "tests/profile/ProfileTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;

class SaveFileTest : public ProfileTest {
protected:
    // Deciphers the file directly instead of loading it, so a test sees what is on disk while the
    // profile in memory stays as it is.
    static Json FileDocument() { return Json::Parse(Profile::DecryptData(Files::Read("profile.dat").value())); }

    /// The members ("entry.member") of one document that the other holds otherwise.
    static std::vector<std::string> MembersUnlike(const Json& document, const Json& other)
    {
        // Goes through the first document only, so a member that just the other one has goes
        // unnoticed. The names come out in the order of the first document, which is what lets a
        // test list them with ElementsAre.
        std::vector<std::string> unlike;
        for (const auto& [key, entry] : document.members()) {
            for (const auto& [name, value] : entry.members()) {
                if (value != other[key][name])
                    unlike.push_back(key + "." + name);
            }
        }
        return unlike;
    }

    // Results pile up in the order they arrive, over as many loads or saves as follow. A test that
    // looks at one round at a time has to clear the list in between.
    void RecordResults(Event<bool>& event)
    {
        event.Subscribe(root(), [this](bool success) { m_results.push_back(success); });
    }

    std::vector<bool> m_results;
};

TEST_F(SaveFileTest, EveryMemberSurvivesARestart)
{
    // Stored rewards must not be scaled again.
    Config::instance().ReplaceBuiltIn("game.rewardMultiplier", 2.0);
    Json expected = Json::Parse(FULL_PROFILE);
    Profile::Deserialize(expected);
    Profile::Save();
    Relaunch();

    const Json actual = Profile::Serialize();
    // Saving stamps the time anew, so this one member cannot match the document that went in and
    // is taken from the result.
    expected.Edit("meta").Set("modifiedTimestamp", actual["meta"]["modifiedTimestamp"]);
    // Stops the test here when the number of entries is off, because the loop below indexes both
    // documents by position. Comparing by position and by dumped text also pins the order of
    // entries and members, which a comparison by key would miss.
    ASSERT_EQ(actual.size(), 72u);
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual.members()[i].key, expected.members()[i].key);
        EXPECT_EQ(actual.members()[i].value.Dump(), expected.members()[i].value.Dump());
    }
}

TEST_F(SaveFileTest, AResetClearsAllButThePermanentMembers)
{
    // Taken before the full profile is loaded, so it holds the defaults. What differs from it
    // after the reset is what Reset has left standing; a new member that should outlive a reset
    // has to be added to the list below, at its place in the saved order.
    const Json fresh = Profile::Serialize();
    Profile::Deserialize(Json::Parse(FULL_PROFILE));
    Profile::Reset();

    EXPECT_THAT(MembersUnlike(Profile::Serialize(), fresh),
        ElementsAre("versionUpdate.isNewArtPopupShown", "versionUpdate.newArtPopupReShownCount",
            "pinataParty.finishedEventStartTime", "weeklyChallenge.showedFTUE", "pictureEvent.showedTutorial",
            "decorationExpansionEvent.currentEventId", "pearlChallengeRedesign.isTutorialShown",
            "pearlChallengeRedesign.isScrollTutorialShown", "achievements.lastConnectIncrease",
            "starSale.tutorialShown", "coloringPage.currentEventId"));
}

TEST_F(SaveFileTest, OpensslReadsTheFile)
{
    // A letter outside ASCII and a quotation mark show that encoding and escaping survive the trip
    // through another program.
    profile().server().nickname = "Zoë \"Z\"";
    Profile::Save();

    // Spells out the format of the file: Base64 on a single line (-a -A) around AES-128 in ECB
    // mode, with the raw key and no salt or initialization vector. Changing any of these in the
    // profile makes existing saves unreadable and fails here, even if the game still reads what it
    // writes itself.
    const std::string command = fmt::format("openssl enc -d -aes-128-ecb -a -A -K {} -in '{}' -out '{}'",
        ToHex(Settings::PROFILE_KEY), Files::Path("profile.dat").string(), Files::Path("plain").string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string text = Files::Read("plain").value();
    // The version comes first and the text is indented by four spaces, with a blank before each
    // colon.
    EXPECT_THAT(text, testing::StartsWith("{\n    \"version\" : 1,\n    \"meta\" : {\n        \"sessions\" : 0,"));
    EXPECT_EQ(Json::Parse(text)["server"]["nickname"].asString(), "Zoë \"Z\"");
}

TEST_F(SaveFileTest, AFirstStartHasTheConfiguredBalancesAndTheFirstLevel)
{
    Config::instance().ReplaceBuiltIn("profile.initialCoins", 123);
    Config::instance().ReplaceBuiltIn("profile.initialExtraTime", 4);
    Config::instance().ReplaceBuiltIn("profile.initialLifeVouchers", 1);
    Profile::Load();

    // No Save was called: loading without a file has to create one by itself, with the configured
    // balances already in it.
    const Json file = FileDocument();
    EXPECT_EQ(file["player"]["coins"].asInt(), 123);
    EXPECT_EQ(file["player"]["extraTime"]["count"].asInt(), 4);
    EXPECT_EQ(file["lives"]["vouchers"].Dump(), R"([{"sourceType":"reward","count":1}])");
    // The first board is dealt during the load too, so a saved game with nine items exists before
    // anyone plays.
    EXPECT_EQ(profile().progress().savedGame["board"]["items"].size(), 9u);
    EXPECT_FALSE(Files::Exists("profile.dat.bad"));
}

TEST_F(SaveFileTest, ADamagedFileIsMovedAsideAndTheProfileStartsAfresh)
{
    Profile::Save();
    const std::string good = Files::Read("profile.dat").value();
    // The ways to fail differ. 640 characters of Base64 are 480 bytes, or 30 whole cipher blocks,
    // so that cut falls between blocks; dropping the first 64 characters removes three blocks, and
    // the rest deciphers to text that starts in the middle. The encrypted ones decipher well but
    // hold an array, a bare word or a number where an object is needed. The last nests 200,000
    // arrays, which would exhaust the stack of a parser that recurses without a limit.
    const std::string damaged[] = {"", "not Base64!", good.substr(0, good.size() / 2), good.substr(0, 640),
        good.substr(64), Profile::EncryptData("[1]"), Profile::EncryptData("word"), Profile::EncryptData("7"),
        Profile::EncryptData("{\"progress\":{\"savedGame\":" + std::string(200'000, '['))};
    RecordResults(profile().OnPostLoad);

    int number = 0;
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content.substr(0, 40));
        m_results.clear();
        // A level other than 0, so that finding 0 afterwards proves the failed load has reset the
        // profile and not just left it alone.
        profile().progress().savedLevel = 9;
        Files::Write("profile.dat", content);
        Profile::Load();

        EXPECT_THAT(m_results, ElementsAre(false));
        // Each round takes the next number, so the earlier copies have to be still in place for
        // the names to match.
        EXPECT_EQ(Files::Read(SetAsideName("profile.dat", ++number).string()), content);
        // The load has already written the new profile, without waiting for a save.
        EXPECT_EQ(FileDocument()["progress"]["level"], Json(0));
        // If the flag stayed set after a failure, the profile would go on looking as if it were
        // being loaded.
        EXPECT_FALSE(profile().isDeserializing());
    }
    // Each kept before is still there, as it was.
    for (int each = 1; each <= number; ++each)
        EXPECT_EQ(Files::Read(SetAsideName("profile.dat", each).string()), damaged[each - 1]);
}

TEST_F(SaveFileTest, ASecondDamagedFileKeepsTheFirstBesideItAndTheWarningSaysWhere)
{
    // A folder of the first name is passed over.
    std::filesystem::create_directory(Files::Path("profile.dat.bad"));
    std::vector<std::string> kept;
    for (const int level : {40, 3}) {
        profile().progress().savedLevel = level;
        Profile::Save();
        const std::string good = Files::Read("profile.dat").value();
        // Half a file is enough to make deciphering fail, and the two halves come from different
        // levels, so the copies can be told apart at the end.
        kept.push_back(good.substr(0, good.size() / 2));
        Files::Write("profile.dat", kept.back());
        const auto warnings = WarningsOf([this] { Relaunch(); });
        // The folder holds the first name, so the first copy gets number 2 and the second number
        // 3.
        const std::string name = SetAsideName("profile.dat", int(kept.size()) + 1).string();
        EXPECT_THAT(warnings,
            ElementsAre("Could not load profile: the text does not decipher",
                Files::Path("profile.dat").string() + " is damaged; it is kept as " + Files::Path(name).string()
                    + " and the profile starts afresh"));
        EXPECT_EQ(profile().progress().savedLevel, 0);
    }
    // Moving a file onto a folder's name could also have put it inside; an empty folder rules that
    // out.
    EXPECT_TRUE(std::filesystem::is_empty(Files::Path("profile.dat.bad")));
    EXPECT_EQ(Files::Read("profile.dat.bad.2"), kept[0]) << "the copy of level 40 stays";
    EXPECT_EQ(Files::Read("profile.dat.bad.3"), kept[1]);
}

TEST_F(SaveFileTest, ADamagedFileThatCannotBeSetAsideIsNotWrittenOver)
{
    // Occupies each name the game may try, so that there is nowhere to move the damaged file to.
    for (int number = 1; number <= SetAside::NAMES; ++number)
        std::filesystem::create_directory(SetAsideName(Files::Path("profile.dat"), number));
    profile().progress().savedLevel = 40;
    Profile::Save();
    // Without its first three cipher blocks the file still deciphers, and it is the parser that
    // refuses it, as the first warning shows.
    const std::string damaged = Files::Read("profile.dat").value().substr(64);
    Files::Write("profile.dat", damaged);

    // Three warnings in this order: the failed load, the file that stays in place, and the save
    // that is refused because of it. Writing in that state would destroy the only copy of the
    // player's data.
    const auto warnings = WarningsOf([this] {
        Relaunch();
        profile().progress().savedLevel = 2;
        Profile::Save();
    });
    const std::string file = Files::Path("profile.dat").string();
    EXPECT_THAT(warnings,
        ElementsAre(testing::StartsWith("Could not load profile: parse error"),
            file
                + " is damaged and cannot be set aside (every name from profile.dat.bad to profile.dat.bad.100 is "
                  "taken), so it is left where it is; the profile starts afresh and is not saved in this run",
            "Could not save profile: " + file + " is damaged and could not be set aside, so it is not written over"));
    // The game goes on in memory although nothing reaches the disk, and isUnsaved tells so.
    EXPECT_EQ(profile().progress().savedLevel, 2);
    EXPECT_TRUE(profile().isUnsaved());
    EXPECT_EQ(Files::Read("profile.dat"), damaged);

    // Once a name is free, the next start sets it aside.
    std::filesystem::remove(Files::Path("profile.dat.bad.7"));
    // The refusal lasts for one run only. This start finds number 7 free, moves the file there and
    // writes a new one, after which saving works again.
    Relaunch();
    EXPECT_EQ(Files::Read("profile.dat.bad.7"), damaged);
    EXPECT_FALSE(profile().isUnsaved());
    EXPECT_EQ(FileDocument()["progress"]["level"], Json(0));
}

TEST_F(SaveFileTest, AMemberOfAnyKindHarmsNoOtherEntry)
{
    const Json full = Json::Parse(FULL_PROFILE);
    // Values of wrong types and extreme sizes, also nested, for readers that expect a number, a
    // text, a list or an object.
    const Json oddValues = Json::Parse(R"([null, -1e300, "x", {"id": []}, [null, 1e30, [[]], {"items": 1}]])");

    for (const auto& [key, entry] : full.members()) {
        // The witness is a healthy entry loaded beside the spoilt one. It has to be a different
        // entry, so "teams" stands in when "server" itself is being spoilt.
        const std::string_view witness = key == "server" ? "teams" : "server";
        for (const auto& member : entry.members()) {
            for (const Json& odd : oddValues.items()) {
                Json document = Json::Object().Set(witness, full[witness]).Set(key, entry);
                document.Edit(key).Set(member.key, odd);
                Profile::Deserialize(document);
                // Whatever becomes of the spoilt entry is left open; the rule is that Deserialize
                // neither throws nor lets the damage spread to the witness.
                ASSERT_EQ(Profile::Serialize()[witness], full[witness]) << key << "." << member.key;
            }
        }
    }
}

TEST_F(SaveFileTest, AFullDiskLeavesTheFileBefore)
{
    profile().progress().savedLevel = 40;
    Profile::Save();
    RecordResults(profile().OnPostSave);

    Files::SimulateFullDisk(true);
    profile().progress().savedLevel = 41;
    Profile::Save();
    EXPECT_THAT(m_results, ElementsAre(false));

    // Reading level 40 back shows that the failed save did not cut short or empty the file that
    // was there.
    Relaunch();
    EXPECT_EQ(profile().progress().savedLevel, 40);
}

TEST_F(SaveFileTest, AFirstStartOnAFullDiskStartsAfreshAndTheFirstSaveWithRoomMakesTheFile)
{
    Config::instance().ReplaceBuiltIn("profile.initialCoins", 123);
    RecordResults(profile().OnPostLoad);
    Files::SimulateFullDisk(true);
    const auto warnings = WarningsOf([] { Profile::Load(); });
    EXPECT_THAT(warnings,
        ElementsAre(testing::AllOf(testing::StartsWith("Could not save profile: Cannot write "),
            testing::EndsWith("No space left on device"))))
        << "a file that is not there is not damaged";
    // A missing file counts as a successful load, even though the new profile could not be
    // written. The failed write shows in isUnsaved alone, and since the file is not held, a later
    // save may create it.
    EXPECT_THAT(m_results, ElementsAre(true));
    EXPECT_EQ(profile().player().coins.value(), 123);
    EXPECT_TRUE(profile().isUnsaved());
    EXPECT_FALSE(profile().isSaveFileHeld());
    EXPECT_FALSE(Files::Exists("profile.dat"));

    Files::SimulateFullDisk(false);
    profile().progress().savedLevel = 5;
    Profile::Save();
    EXPECT_FALSE(profile().isUnsaved());
    Relaunch();
    EXPECT_EQ(profile().progress().savedLevel, 5);
    EXPECT_EQ(profile().player().coins.value(), 123);
    EXPECT_FALSE(Files::Exists("profile.dat.bad"));
}

TEST_F(SaveFileTest, AFirstStartOnAFullDiskStartsAsOneWithRoomDoes)
{
    Profile::Load();
    const Json withRoom = Profile::Serialize();
    Files::Delete("profile.dat");
    // Does what Relaunch does but in separate steps, because the disk has to be full before the
    // profile loads.
    Restart();
    Config::instance().Load();
    Files::SimulateFullDisk(true);
    Profile::Load();

    EXPECT_THAT(MembersUnlike(withRoom, Profile::Serialize()), testing::IsEmpty());
}

TEST_F(SaveFileTest, ALinkToASaveThatIsNotThereIsKeptAndNotWrittenOver)
{
    // As to a folder on a drive that is not mounted yet: the player may still mend the link.
    const std::filesystem::path target = dataDir() / "elsewhere" / "profile.dat";
    std::filesystem::create_symlink(target, Files::Path("profile.dat"));
    const auto warnings = WarningsOf([] { Profile::Load(); });
    EXPECT_THAT(warnings,
        ElementsAre("Could not load profile: the file cannot be read",
            testing::EndsWith(
                "is kept as " + Files::Path("profile.dat.bad").string() + " and the profile starts afresh")));
    // The link itself was renamed, not what it points to. The check below uses symlink_status
    // because that does not follow links, so it proves that a real file has taken the link's
    // place.
    EXPECT_EQ(std::filesystem::read_symlink(Files::Path("profile.dat.bad")), target);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(Files::Path("profile.dat"))));
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(SaveFileTest, SavesThatCannotWriteSayItOnceAndTheNextThatCanWritesAll)
{
    std::vector<std::string> warnings;
    // The earlier sink is kept and put back below, since this one writes to a local list that ends
    // with the test.
    const Log::Sink previous = Log::Redirect([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::WARNING)
            warnings.emplace_back(line);
    });
    RecordResults(profile().OnPostSave);
    Files::SimulateFullDisk(true);
    // Levels 41 to 59 make 19 failed saves. Each one reports false to its subscribers, yet only
    // the first is logged, so a full disk does not flood the log.
    for (int level = 41; level < 60; ++level) {
        profile().progress().savedLevel = level;
        Profile::Save();
    }
    EXPECT_TRUE(profile().isUnsaved());
    EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr("No space left on device")));

    Files::SimulateFullDisk(false);
    Profile::Save();
    Log::Redirect(previous);
    EXPECT_FALSE(profile().isUnsaved());
    // Nineteen failures and then the one success, which carries the last level, 59.
    std::vector<bool> results(19, false);
    results.push_back(true);
    EXPECT_EQ(m_results, results);
    EXPECT_EQ(FileDocument()["progress"]["level"].asInt(), 59);
}

TEST_F(SaveFileTest, AnEntryThatFailsToSaveKeepsItsLastGoodObject)
{
    profile().meta().sessions = 5;
    Profile::Save();
    Relaunch();
    RecordResults(profile().OnPostSave);

    // The clock starts to throw only after the relaunch, so the load is spared and the save meets
    // the error while it stamps the time in "meta".
    Clock::Install(
        root(), []() -> DateTime { throw std::runtime_error("no time"); }, [] { return true; });
    profile().meta().sessions = 6;
    profile().progress().savedLevel = 3;
    Profile::Save();

    // The save counts as failed but is still written: "meta" keeps the 5 sessions of its last good
    // object, while "progress" has the new level 3. One broken entry must not hold back the
    // others.
    EXPECT_THAT(m_results, ElementsAre(false));
    EXPECT_EQ(FileDocument()["meta"]["sessions"].asInt(), 5);
    EXPECT_EQ(FileDocument()["progress"]["level"].asInt(), 3);
}

TEST_F(SaveFileTest, OldOnceFlagsAreTakenOverOrIgnored)
{
    // A number in place of the flags is skipped, and the rest of the document is loaded all the
    // same.
    Profile::Deserialize(Json::Parse(R"({"player": {"coins": 70}, "onceFlags": 3})"));
    EXPECT_EQ(profile().player().coins.value(), 70);
    EXPECT_FALSE(profile().player().isFreeOOMorOOSshown);

    Profile::Deserialize(Json::Parse(R"({"onceFlags": {"isFreeOOMorOOSshown": true}})"));
    EXPECT_TRUE(profile().player().isFreeOOMorOOSshown);
    // The flag now belongs to the player entry, so the old key is not written again.
    EXPECT_FALSE(Profile::Serialize().Has("onceFlags"));
}

TEST_F(SaveFileTest, ASessionRemembersWhenTheOneBeforeLastSavedAndTheFirstHasNoneBefore)
{
    const DateTime start = DateTime::UtcNow();
    // Far from the device's time, so that a mix-up of the device's stamps and the verified ones
    // would show.
    const DateTime serverTime(2027, 1, 2, 3, 4, 5);
    bool isClockReady = true;
    Clock::Install(
        root(), [&] { return isClockReady ? serverTime : DateTime::UtcNow(); }, [&] { return isClockReady; });
    // A first start makes the file, which stamps it, and then opens the first session.
    Profile::Load();
    ProfileMeta& first = profile().meta();
    ASSERT_NE(first.modifiedTimestamp, DateTime());
    ASSERT_EQ(first.modifiedTimestampVerified, serverTime);
    first.NewSession();
    Profile::Save();
    EXPECT_EQ(first.sessions, 1);
    EXPECT_EQ(first.currentSessionStart, start);
    // The file already carries stamps from its creation, but no session came before this one, so
    // they must not be taken for the end of an earlier session.
    EXPECT_EQ(first.previousSessionStart, DateTime());
    EXPECT_EQ(first.previousSessionEnd, DateTime());
    EXPECT_EQ(first.previousSessionEndVerified, DateTime());
    // From here on the server's time is unknown. The save after 2.5 seconds moves the device's
    // stamp on but leaves the verified one at its last known value.
    isClockReady = false;
    RunFor(2.5f);
    Profile::Save();

    Relaunch();
    ProfileMeta& meta = profile().meta();
    meta.NewSession();
    EXPECT_EQ(meta.sessions, 2);
    EXPECT_EQ(meta.previousSessionStart, start);
    // Stamps are kept in whole seconds, so 2.5 seconds later reads as 2. The end of a session is
    // the time of its last save, not of quitting.
    EXPECT_EQ(meta.previousSessionEnd, start.AddSeconds(2));
    EXPECT_EQ(meta.previousSessionEndVerified, serverTime);

    // A file that cannot be read starts afresh: neither the count nor the dates of the sessions before are kept.
    Clock::Install(
        root(), [&] { return serverTime; }, [] { return true; });
    Files::Write("profile.dat", "not Base64!");
    Profile::Load();
    ProfileMeta& afresh = profile().meta();
    afresh.NewSession();
    EXPECT_EQ(afresh.sessions, 1);
    EXPECT_EQ(afresh.previousSessionStart, DateTime());
    EXPECT_EQ(afresh.previousSessionEnd, DateTime());
    EXPECT_EQ(afresh.previousSessionEndVerified, DateTime());
}

} // namespace
} // namespace rummage
