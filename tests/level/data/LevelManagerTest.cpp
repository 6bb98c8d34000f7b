/*
 * Checks where a level's properties come from: single remote levels, a downloaded bundle, or the
 * levels built into the game, which stand in whenever the others fail. A fake host serves bundles
 * that the tests pack themselves or decode from text, and the fixture gathers the warnings that
 * the game reports. LoadRemoteBundle() starts a download and stepping the scene completes it, so a
 * test can look at the state in between. Faults in single levels are reported when the level is
 * first asked for, those of a whole bundle when it arrives.
 */
#include "base/EventSink.h"
#include "engine/Settings.h"
#include "engine/io/Compression.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "level/data/ZipUtils.h"
#include "profile/economy/ProfilePacks.h"
#include "tests/level/data/LevelDataTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using enum LevelDifficulty;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string SPRING = "https://levels.example/spring.zip";
const std::string SUMMER = "https://levels.example/summer.zip";
// Four levels, and a final loop that has just level 2, of complexity 0.
const std::string CATALOGUE = R"({"id": "s1", "count": 4, "finalLoop": {"0": [2]}})";

/// A valid level, known by its duration.
std::string LevelOf(int duration)
{
    // The doubled braces stand for single ones in the format. Tests tell these levels from the
    // built-in ones by their duration or their badge.
    return fmt::format(R"({{"duration": {}, "badge": "hard", "goals": [{{"id": "pig"}}]}})", duration);
}

// Serves files from memory and answers within Send() itself, with 404 for an address that it does
// not have.
struct FileHost : HttpTransport {
    void Send(HttpRequest request, HttpCallback done) override
    {
        ++requests;
        done(files.contains(request.url) ? HttpResponse{200, files[request.url], ""} : HttpResponse{404, "", ""});
    }

    std::map<std::string, std::string> files;
    // Counts each request, also failed ones, so that a test can tell a stored bundle from one
    // fetched again.
    int requests = 0;
};

class LevelManagerTest : public LevelDataTest {
protected:
    LevelManagerTest()
    {
        Connect();
        // Level 1 is valid in both difficulties and level 2 in one. Level 3 has no goals and level
        // 4 is no JSON, so both must fall back.
        Publish(SPRING,
            {{"Levels.json", CATALOGUE}, {"Normal/Level0001.json", LevelOf(11)}, {"Easy/Level0001.json", LevelOf(12)},
                {"Normal/Level0002.json", LevelOf(21)}, {"Normal/Level0003.json", R"({"goals": []})"},
                {"Normal/Level0004.json", "{broken"}});
    }

    // Also called after Relaunch(), because the listener hangs on the root of the scene and has to
    // be attached to the new one.
    void Connect()
    {
        Http::setTransport(host);
        EventSink::OnEvent.Subscribe(&root(), [this](const std::string& name, const Json& parameters) {
            if (name == "warning") {
                warnings.push_back(parameters["warningType"].asString());
                warningTexts.push_back(parameters["warningInfo"].asString());
            }
        });
    }

    void Publish(const std::string& url, const std::vector<ZipArchive::Entry>& entries,
        const std::string& password = Settings::BUNDLE_PASSWORD)
    {
        host->files[url] = ZipArchive::Pack(entries, password);
    }

    void Download(const std::string& url)
    {
        // The address alone starts the download; the two steps let it finish and come into use.
        levels().LoadRemoteBundle(url);
        Step(2);
    }

    static float DurationOf(int index, LevelDifficulty difficulty = NORMAL)
    {
        return levels().GetProperties(index, difficulty).value().duration;
    }

    // Compares what the manager gives with the game's own resource. The call goes through
    // GetProperties(), so it can itself raise the warning that a test expects next.
    static bool IsBuiltIn(int index, LevelDifficulty difficulty = NORMAL)
    {
        return levels().GetProperties(index, difficulty)
            == LevelProperties::FromResource(LevelManager::GetPath(index, difficulty));
    }

    // Shared with the transport and held by the fixture, so the files and the count of requests
    // outlast a relaunch.
    std::shared_ptr<FileHost> host = std::make_shared<FileHost>();
    std::vector<std::string> warnings;
    std::vector<std::string> warningTexts;
};

TEST(LevelCatalogueTest, TheLoopTakesEachComplexitysLevelsInTurn)
{
    const LevelCatalogue catalogue{"", 10, {{0, {1, 2, 3}}, {3, {4, 5}}, {5, {6, 7}}, {20, {}}}};
    const auto played = [&](const std::vector<int>& pattern, int count) {
        std::vector<int> numbers;
        // Begins with index 9, the last of the ten levels, which stands for itself and so comes
        // out as 10. The loop starts after it.
        for (int index = 9; index < 10 + count; ++index)
            numbers.push_back(catalogue.Normalize(index, pattern).value_or(-1) + 1);
        return numbers;
    };
    // The pattern repeats as 0, 0, 5, 0, 0, 5, 0. Group 0 gives 1, 2, 3 and then 1, 2 again, while
    // group 5 gives 6 and 7, each group keeping its own place.
    EXPECT_THAT(played({0, 0, 5}, 7), ElementsAre(10, 1, 2, 6, 3, 1, 7, 2));
    // Complexity 4 is as near to 3 as to 5 and takes 3, which gives 4 and 5. Complexity 9 is
    // nearest to 5, which gives 6 and 7.
    EXPECT_THAT(played({4, 9}, 4), ElementsAre(10, 4, 6, 5, 7)) << "the nearest group, and the lower of two";
    // The group exists but is empty, so there is no level to play.
    EXPECT_THAT(played({20}, 1), ElementsAre(10, 0));
}

TEST_F(LevelManagerTest, TheItemPackCounterChoosesTheLevelUntilItReachesTheEnd)
{
    profile().packs().level = 210;
    EXPECT_EQ(levels().NormalizeLevelIndex(198), 198);
    // The counter's 210 replaces 450, while 198 stands as it is, and passing true keeps 250
    // whatever the counter says.
    EXPECT_EQ(levels().NormalizeLevelIndex(450), 210);
    EXPECT_EQ(levels().NormalizeLevelIndex(250, true), 250);
    EXPECT_FALSE(levels().IsInLoop());

    profile().packs().level = levels().count();
    EXPECT_TRUE(levels().IsInLoop());
    const auto complexityAt
        = [](int step) { return levels().GetProperties(levels().count() + step, NORMAL)->complexity; };
    EXPECT_EQ(complexityAt(24), 9);
    levels().LoadRemoteLoopingPattern("[3]");
    // An empty pattern is ignored. The one before it stays in force and has complexity 3 at each
    // step.
    levels().LoadRemoteLoopingPattern("[]");
    EXPECT_EQ(complexityAt(24), 3);
    // The largest index must still find a level in the loop, while a negative one finds none.
    EXPECT_TRUE(levels().GetProperties(INT_MAX, NORMAL));
    EXPECT_FALSE(levels().GetProperties(-1, NORMAL));
}

TEST_F(LevelManagerTest, ARemoteLevelReplacesBothDifficultiesUnlessItIsInvalid)
{
    EXPECT_EQ(levels().GetMetaProperties(4)->badge, LevelBadge::NONE);
    // The keys are level numbers, so "5" is index 4. They are read in the order of the text: "x"
    // is no number and stops the reading before "7".
    levels().LoadRemote(fmt::format(R"({{"5": {}, "x": {{}}, "7": {}}})", LevelOf(55), LevelOf(77)));
    levels().LoadRemote(R"({"6": {"goals": [{"id": "unicorn"}]}})");
    // Text that is no JSON leaves the levels loaded before it in place and raises no warning.
    levels().LoadRemote("nonsense");

    EXPECT_EQ(DurationOf(4), 55);
    EXPECT_EQ(DurationOf(4, EASY), 55);
    EXPECT_EQ(levels().GetMetaProperties(4)->badge, LevelBadge::HARD);
    // Passing true asks for the built-in level, whose badge is unchanged.
    EXPECT_EQ(levels().GetMetaProperties(4, true)->badge, LevelBadge::NONE);
    EXPECT_TRUE(IsBuiltIn(6)) << "a bad key ends the walk";
    EXPECT_THAT(warnings, IsEmpty());

    // Level 6 names an unknown item. It was accepted on loading, and this first use of it finds
    // the fault, reports it and falls back.
    EXPECT_TRUE(IsBuiltIn(5));
    EXPECT_THAT(warnings, ElementsAre("invalidRemoteLevels"));
    levels().forceEmbedded = true;
    EXPECT_TRUE(IsBuiltIn(4));
}

TEST_F(LevelManagerTest, ABundleReplacesTheLevelsAndEachBadOneFallsBack)
{
    Download(SPRING);
    // The set is named after the file in the address, not after the catalogue's id, "s1".
    EXPECT_EQ(levels().levelSet(), "spring");
    EXPECT_EQ(profile().progress().cachedLevelsCount, 4);
    EXPECT_EQ(DurationOf(0), 11);
    EXPECT_EQ(DurationOf(0, EASY), 12);
    // Index 9 lies past the bundle's four levels, so its loop leads to level 2, which lasts 21.
    EXPECT_EQ(DurationOf(9), 21) << "the bundle's own loop";
    EXPECT_THAT(warnings, IsEmpty());

    EXPECT_TRUE(IsBuiltIn(1, EASY));
    EXPECT_TRUE(IsBuiltIn(2));
    EXPECT_TRUE(IsBuiltIn(3));
    // In order: no file for level 2 in the easy difficulty, no goals in level 3, and level 4
    // cannot be parsed.
    EXPECT_THAT(warnings, ElementsAre("invalidRemoteBundle", "invalidRemoteBundle", "remoteLevelException"));
}

TEST_F(LevelManagerTest, ALevelOfALargerBundleFallsBackToOneThatIsBuiltIn)
{
    // With 300 built-in levels this is 350, and the bundle claims 400. Its one level file is
    // number 352, which is index 351.
    const int beyond = levels().count() + 50;
    Publish(SUMMER,
        {{"Levels.json", fmt::format(R"({{"id": "s2", "count": {}, "finalLoop": {{"0": [2]}}}})", beyond + 50)},
            {fmt::format("Normal/Level{:04}.json", beyond + 2), "{broken"}});
    Download(SUMMER);
    profile().packs().level = beyond;
    const auto builtIn = levels().GetProperties(beyond, NORMAL, true);
    ASSERT_TRUE(builtIn);

    EXPECT_EQ(levels().GetProperties(beyond, NORMAL), builtIn) << "the bundle has no file for it";
    EXPECT_EQ(levels().GetProperties(beyond, EASY), levels().GetProperties(beyond, EASY, true));
    // The counter moves on to 351, so the bundle's broken file is the one that is tried, and the
    // same built-in level has to stand in for it.
    ++profile().packs().level;
    EXPECT_EQ(levels().GetProperties(beyond, NORMAL), builtIn) << "nor a readable one";
    EXPECT_THAT(warnings, ElementsAre("invalidRemoteBundle", "invalidRemoteBundle", "remoteLevelException"));
}

TEST_F(LevelManagerTest, AStoredBundleIsNotDownloadedAgain)
{
    Download(SPRING);
    Relaunch();
    LoadCatalogues();
    Connect();
    // After a relaunch the stored bundle is not in use until its address is given again.
    EXPECT_TRUE(IsBuiltIn(0));

    levels().LoadRemoteBundle(SPRING);
    // There is no Step() before this: the bundle comes from storage at once, and the host still
    // counts the one request.
    EXPECT_EQ(DurationOf(0), 11);
    EXPECT_EQ(host->requests, 1);
}

TEST_F(LevelManagerTest, ANewOrEmptyAddressTakesTheBundleOutOfUseAtOnce)
{
    Publish(SUMMER, {{"Levels.json", CATALOGUE}, {"Normal/Level0001.json", LevelOf(99)}});
    Download(SPRING);
    levels().LoadRemoteBundle(SUMMER);
    // The old bundle is dropped as soon as another address is given, before the new one has
    // arrived.
    EXPECT_TRUE(IsBuiltIn(0));
    Step(2);
    EXPECT_EQ(DurationOf(0), 99);

    // This download is left unfinished on purpose; the empty address that follows has to cancel
    // it.
    levels().LoadRemoteBundle(SPRING);
    Download("");
    EXPECT_TRUE(IsBuiltIn(0)) << "a download that was overtaken must not come into use";
    EXPECT_FALSE(Files::Exists(LevelManager::BUNDLE_FILE));
    // The cached count goes back to that of the built-in levels.
    EXPECT_EQ(profile().progress().cachedLevelsCount, 300);
    EXPECT_THAT(warnings, IsEmpty());
}

/// CATALOGUE alone, packed by another tool with the bundle password and the AES-256 cipher.
const std::string AES_BUNDLE
    = "UEsDBDMAAQBjAFRjLVH705/tTQAAADEAAAALAAsATGV2ZWxzLmpzb24BmQcAAgBBRQMAAOGVZMBwoc1A2zTBUuoI/Mivgbpl"
      "eZEK6cda/QjxiOS1JPeUVYPe7zEKt0QBLjMvhsZoLDkJcZb+SmN7gAO7JRmuZxaWcoWfEwO12ajvUEsBAj8DMwABAGMAVGMt"
      "UfvTn+1NAAAAMQAAAAsACwAAAAAAAAAAALaBAAAAAExldmVscy5qc29uAZkHAAIAQUUDAABQSwUGAAAAAAEAAQBEAAAAgQAA"
      "AAAA";

/// CATALOGUE alone, packed by another tool with the classic cipher and a password that is not the bundle's, but that
/// passes the cipher's one-byte check of the password.
const std::string LOCKED_BUNDLE
    = "UEsDBBQACQAIAK2xnF3705/tOgAAADEAAAALABwATGV2ZWxzLmpzb25VVAkAAwbfMmsG3zJrdXgLAAEEAAAAAAQAAAAAUOan0Zqm0+Opr6GtPezf"
      "HvyVvw11bveK2CBSFuVXX1g29Jc7a1wo3cAg05cnExsLbDJJ/qVyabH7PVBLBwj705/tOgAAADEAAABQSwECHgMUAAkACACtsZxd+9Of7ToAAAAx"
      "AAAACwAYAAAAAAABAAAApIEAAAAATGV2ZWxzLmpzb25VVAUAAwbfMmt1eAsAAQQAAAAABAAAAABQSwUGAAAAAAEAAQBRAAAAjwAAAAAA";

/// CATALOGUE and "Normal/Level0001.json" of LevelOf(11), stored: `7zz a -tzip -p<bundle password> -mem=AES256 -mx0`.
const std::string STORED_AES_BUNDLE
    = "UEsDBDMAAQBjABiknl0AAAAATQAAADEAAAALAAsATGV2ZWxzLmpzb24BmQcAAgBBRQMAAIx6MARDs3V3g/5/GgKpZbTrdsBhrdcj"
      "krP+eITf0MDscgx/fGKTyWVJHG3Jr1MaxhRu+6WifZSKkW5GE4SfyHC2kiUIqo/0+qyblayUUEsDBDMAAQBjABiknl0AAAAAVwAA"
      "ADsAAAAVAAsATm9ybWFsL0xldmVsMDAwMS5qc29uAZkHAAIAQUUDAACYnh7Xk2I44KWhn2ch5BZRenlYuXrcUCzZ2KaITnVgk5R6"
      "wTITEUir8pOSG3geVClRIVucOqVVWRKQDGKNEpmBeJHknx8d3ux9GwzwcKtCjyMX4gmzDO5QSwECPwMzAAEAYwAYpJ5dAAAAAE0A"
      "AAAxAAAACwAvAAAAAAAAACCApIEAAAAATGV2ZWxzLmpzb24KACAAAAAAAAEAGACst6/unJjdAQAAAAAAAAAAAAAAAAAAAAABmQcA"
      "AgBBRQMAAFBLAQI/AzMAAQBjABiknl0AAAAAVwAAADsAAAAVAC8AAAAAAAAAIICkgYEAAABOb3JtYWwvTGV2ZWwwMDAxLmpzb24K"
      "ACAAAAAAAAEAGACst6/unJjdAQAAAAAAAAAAAAAAAAAAAAABmQcAAgBBRQMAAFBLBQYAAAAAAgACANoAAAAWAQAAAAA=";

/// CATALOGUE and 100 blanks, deflated: `7zz a -tzip -p<bundle password> -mem=AES256 -mm=Deflate`. Of the second AES
/// form, with no checksum.
const std::string DEFLATED_AES_BUNDLE
    = "UEsDBDMAAQBjAGYRn10AAAAAWgAAAJUAAAALAAsATGV2ZWxzLmpzb24BmQcAAgBBRQMIAIl400NECgTM6i2OzGek6wcRLEvzHWyAsOdbuz4QJi2s"
      "cXmx5DBoQmBQFEsCdaVtqehvBcRpQ7Mnf2pUUjKrM4d8ykDAScMbmp0PyKZIaBnza1XrJ6J+hI30oVBLAQI/AzMAAQBjAGYRn10AAAAAWgAAAJUA"
      "AAALAC8AAAAAAAAAIICkgQAAAABMZXZlbHMuanNvbgoAIAAAAAAAAQAYAK937jTMmN0BAAAAAAAAAAAAAAAAAAAAAAGZBwACAEFFAwgAUEsFBgAA"
      "AAABAAEAaAAAAI4AAAAAAA==";

TEST_F(LevelManagerTest, ABundleOfTheAesCipherIsUsed)
{
    host->files[SUMMER] = Crypto::Base64Decode(AES_BUNDLE).value();
    Download(SUMMER);
    // A bundle that failed would leave the 300 built-in levels, so a count of 4 shows that the
    // catalogue was read.
    EXPECT_EQ(levels().count(), 4);
    host->files["stored"] = Crypto::Base64Decode(STORED_AES_BUNDLE).value();
    Download("stored");
    EXPECT_EQ(levels().count(), 4);
    EXPECT_EQ(DurationOf(0), 11);
    host->files["deflated"] = Crypto::Base64Decode(DEFLATED_AES_BUNDLE).value();
    Download("deflated");
    EXPECT_EQ(levels().count(), 4);
    // The catalogue is the same as before, so the address is what proves that this bundle replaced
    // the last one.
    EXPECT_EQ(profile().remoteLevels().url, "deflated");
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(LevelManagerTest, ABundleThatCannotBeHadOrReadIsReportedAndForgotten)
{
    std::string damaged = Crypto::Base64Decode(AES_BUNDLE).value();
    // One flipped bit is enough for the authentication code not to match.
    damaged[75] ^= 1;
    host->files["damaged"] = damaged;
    // Its catalogue said to be 10 bytes: so short an entry of the second AES form carries no checksum to betray it.
    std::string resized = Crypto::Base64Decode(DEFLATED_AES_BUNDLE).value();
    // The uncompressed size stands at offset 22 of an entry's local header and at offset 24 of its
    // record in the central directory, so both are changed. The value is 10 as four little-endian
    // bytes, and the explicit length keeps the zero bytes in the string.
    for (const size_t at : {size_t{22}, resized.find("PK\x01\x02") + 24})
        resized.replace(at, 4, std::string("\x0a\0\0\0", 4));
    host->files["resized"] = resized;
    Publish("locked", {{"Levels.json", CATALOGUE}}, "another-password");
    Publish("no loop", {{"Levels.json", R"({"count": 4})"}});
    Publish("no catalogue", {{"Normal/Level0001.json", LevelOf(11)}});
    Publish("no json", {{"Levels.json", "{"}});
    host->files["no zip"] = "<html>";
    host->files["locked unchecked"] = Crypto::Base64Decode(LOCKED_BUNDLE).value();
    host->files["empty"] = "";
    // The directory of a zip archive is at its end, so a file cut short has none and is not
    // recognised as an archive.
    host->files["truncated"] = Crypto::Base64Decode(AES_BUNDLE).value().substr(0, 120);
    // The blanks alone reach the limit of 33554432 bytes and the catalogue goes beyond it,
    // although they pack into a small file.
    Publish("bomb", {{"Levels.json", CATALOGUE + std::string(Compression::DEFAULT_LIMIT, ' ')}});
    // Neither name may pass for "Levels.json", so the catalogue counts as missing.
    Publish("escaping", {{"../Levels.json", CATALOGUE}, {"/Levels.json", CATALOGUE}});

    // The classic cipher checks a password by one byte, so that one wrong password in 256 shows only as damage.
    const auto wrongPassword = testing::AnyOf(HasSubstr("entry 'Levels.json': Wrong password provided."),
        HasSubstr("so the password is wrong or the entry is damaged."));
    const struct {
        const char* url;
        testing::Matcher<std::string> failure;
    } cases[] = {
        {"damaged",
            HasSubstr("entry 'Levels.json': its authentication code does not match, so the password is wrong or the "
                      "entry is damaged.")},
        {"resized", HasSubstr("was downloaded but cannot be used: entry 'Levels.json': Zip archive inconsistent.")},
        {"locked", wrongPassword},
        {"locked unchecked",
            HasSubstr("entry 'Levels.json': Zlib error: data error, so the password is wrong or the "
                      "entry is damaged.")},
        {"no loop", HasSubstr("was downloaded but cannot be used: its catalogue has no levels or no final loop.")},
        {"no catalogue", HasSubstr("was downloaded but cannot be used: entry 'Levels.json': No such file.")},
        {"no json", HasSubstr("was downloaded but cannot be used: its catalogue is no JSON: ")},
        {"no zip", HasSubstr("was downloaded but cannot be used: the archive: Not a zip archive.")},
        {"empty", HasSubstr("was downloaded but cannot be used: the archive: Not a zip archive.")},
        {"truncated", HasSubstr("was downloaded but cannot be used: the archive: Not a zip archive.")},
        {"bomb", HasSubstr("was downloaded but cannot be used: entry 'Levels.json': longer than 33554432 bytes.")},
        {"escaping", HasSubstr("was downloaded but cannot be used: entry 'Levels.json': No such file.")},
        {"missing", HasSubstr("Failed to download remote level bundle from 'missing'.")},
    };
    // Gathers the errors logged from here on. Of all the cases just the failed download logs one,
    // as the last check shows.
    const ExpectedErrors errors;
    for (const auto& [url, failure] : cases) {
        SCOPED_TRACE(url);
        // A good bundle is put in use first, so that each case also shows that a failure takes it
        // away again.
        Download(SPRING);
        Download(url);
        EXPECT_TRUE(IsBuiltIn(0));
        EXPECT_EQ(profile().remoteLevels().url, "");
        // Taking the list and leaving it empty lets the next case see its own warnings alone.
        EXPECT_THAT(std::exchange(warnings, {}), ElementsAre("invalidRemoteBundle"));
        EXPECT_THAT(std::exchange(warningTexts, {}), ElementsAre(failure));
    }
    EXPECT_THAT(errors.all(), ElementsAre("ZipFilesLoader DownloadAndExtractZip url:missing error:HTTP 404"));
}

TEST_F(LevelManagerTest, APackedFolderIsABundle)
{
    Files::Write("set/Levels.json", CATALOGUE);
    Files::Write("set/Normal/Level0001.json", LevelOf(31));
    Files::Write("set/Normal/Level0001.bak", "old");
    ZipUtils::CompressFolder(Files::Path("set.zip"), Settings::BUNDLE_PASSWORD, Files::Path("set/"), {".bak"});
    // Three files were written, but the one ending in .bak is left out.
    EXPECT_EQ(ZipUtils::GetFileCount(Files::Path("set.zip"), ""), 2);
    EXPECT_FALSE(ZipUtils::GetFileFromZip(Files::Path("set.zip"), "Levels.json", ""));
    // What the common unzip tools take: version 2.0 to extract, an enciphered entry, and deflate, not the AES method.
    const std::string header = Files::Read("set.zip")->substr(0, 10);
    EXPECT_EQ(header.substr(0, 4), "PK\3\4");
    // The version is written as ten times its value, so 20 means 2.0.
    EXPECT_EQ(header[4], 20);
    EXPECT_EQ(header[6] & 1, 1);
    // Method 8 is deflate; an entry of the AES form would have 99 here.
    EXPECT_EQ(header[8], 8);

    // The packed folder then goes the whole way through download and reading, so both sides have
    // to agree on password and layout.
    host->files[SUMMER] = *Files::Read("set.zip");
    Download(SUMMER);
    EXPECT_EQ(DurationOf(0), 31);
}

} // namespace
} // namespace rummage
