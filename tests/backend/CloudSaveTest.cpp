/*
 * Tests cloud saving from sign-in to account deletion, with the in-process server holding the
 * other copy of the profile. A typical test links an account, changes the server's copy with
 * UploadElsewhere and triggers a sync. It then checks the sync results, the requested paths and
 * the profile's level and token. Forget clears the first two, so expectations cover only what
 * follows it. The payload format is tested by itself at the end, without the fixture.
 */
#include "backend/cloud/AccountDeletion.h"
#include "backend/cloud/CloudPayload.h"
#include "backend/server/ServerManager.h"
#include "config/Config.h"
#include "platform/Device.h"
#include "platform/TestAccountSignIn.h"
#include "profile/Profile.h"
#include "profile/account/ProfileSaveProgress.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/purchases/ProfilePurchases.h"
#include "tests/backend/BackendTest.h"

namespace rummage {
namespace {

using enum SocialNetwork;
using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = SignInResult::Outcome;

// The accessors look the singletons up at each call, so they hold no reference across a Relaunch.
struct CloudSaveTest : BackendTest {
    static SaveProgressManager& cloud() { return SaveProgressManager::instance(); }
    static TestAccountSignIn& chooser() { return TestAccountSignIn::instance(); }
    static int& level() { return Profile::instance().progress().savedLevel; }
    static std::string& token() { return Profile::instance().server().token; }
    // A failed sync has neither flag set and names the state in which it stopped. In the
    // expectations below the first flag goes with a restore, the second with a sign-in.
    static Sync Failure(State state) { return {false, {false, false, state}}; }

    void SignIn(SocialNetwork type, const char* account = "tester1")
    {
        cloud().Connect(type);
        chooser().Choose(account);
        Settle();
    }

    /// A player at level 40 whose progress is in the cloud.
    void LaunchLinked()
    {
        Launch();
        // Set before the sign-in, so that the upload to the still empty account carries 40.
        level() = 40;
        SignIn(GOOGLE);
        Forget();
    }

    void Forget()
    {
        syncs.clear();
        network->ClearLog();
    }

    void SyncNow()
    {
        cloud().TrySync();
        Settle();
    }

    /// Uploads as another device of the same account would.
    void UploadElsewhere(int savedLevel, const char* version = "0.9")
    {
        // Starts from this device's own profile and changes three values, so a restore shows which
        // are taken over: the level is, while the token and the sign-in mark stay the device's
        // own.
        Json document = Profile::Serialize();
        document.Edit("progress").Set("level", savedLevel);
        document.Edit("server").Set("token", "theirs");
        document.Edit("progressSave").Set("isGoogleSignedIn", false);
        UploadElsewhere(CloudPayload::Write(document), version);
    }

    void UploadElsewhere(const std::string& payload, const char* version)
    {
        // Goes around SaveProgressManager, which therefore learns of this copy only by asking the
        // server.
        ServerManager::instance().AddRequest(
            "user/set/data", Json::Object({{"blackbox", payload}, {"last_version", version}}));
        Forget();
    }

    void Reinstall()
    {
        Profile::Reset();
        // The blank profile must be stored before the relaunch, because starting the backend loads
        // the profile again.
        Profile::Save();
        Relaunch();
        Forget();
    }
};

TEST_F(CloudSaveTest, ASignInUploadsToAnEmptyAccountAndRestoresEvenALowerLevel)
{
    Launch();
    level() = 5;
    SyncNow();
    EXPECT_THAT(syncs, IsEmpty()) << "nothing is linked yet";
    SignIn(FACEBOOK);
    EXPECT_THAT(syncs, ElementsAre(Sync{true, {false, true, State::SEND_DATA}}));
    const std::string accountToken = token();

    Reinstall();
    // The device is now at 40 and the cloud at 5. A sign-in takes the cloud's copy though it is
    // lower, along with the account's token, and the event keeps the 40 that was given up as
    // progressPreviousLevel.
    level() = 40;
    SignIn(FACEBOOK);
    EXPECT_THAT(syncs, ElementsAre(Sync{true, {true, true, State::DATA_RECEIVED}}));
    EXPECT_EQ(level(), 5);
    EXPECT_EQ(token(), accountToken);
    EXPECT_TRUE(cloud().isFacebookConnected());
    EXPECT_EQ(Events("saveProgress").at(0),
        Json::Object({{"progressAction", "restore"}, {"saveProgressSource", "facebook"},
            {"userSaveId", Profile::instance().saveProgress().socialUID}, {"progressPreviousLevel", 40}}));
}

TEST_F(CloudSaveTest, AppleSendsItsUserIdWithTheCodeAndLinksAsIos)
{
    Device::current().platform = Device::Platform::IOS;
    Launch();
    SignIn(APPLE);
    EXPECT_THAT(syncs, ElementsAre(Sync{true, {false, true, State::SEND_DATA}}));
    EXPECT_EQ(cloud().permission(), "ios");
    EXPECT_TRUE(cloud().isAppleConnected());
    // The name given to the chooser is sent twice, as the tail of the authcode and by itself as
    // user_data_uid.
    EXPECT_EQ(network->Sent("user/signin_ios").at(0).Dump(),
        Json::Object({{"token", token()}, {"authcode", "test.ios.tester1"}, {"user_data_uid", "tester1"}}).Dump());
}

// Three cases against a device at 40. A cloud copy that has not changed is not downloaded before
// the upload. A newer one at 40 is downloaded but is no further on, so the device's own is sent
// over it. A newer one at 41 is restored at the next start.
TEST_F(CloudSaveTest, APlainSyncRestoresOnlyACopyThatIsNewerAndFurtherOn)
{
    LaunchLinked();
    const std::string ownToken = token();
    SyncNow();
    EXPECT_THAT(Paths(), ElementsAre("user/get/lastupdate", "user/set/data"));

    UploadElsewhere(40);
    SyncNow();
    EXPECT_THAT(Paths(), ElementsAre("user/get/lastupdate", "user/get/data", "user/set/data"));
    EXPECT_THAT(syncs, ElementsAre(Sync{true, {false, false, State::SEND_DATA}}));

    UploadElsewhere(41);
    Relaunch();
    EXPECT_THAT(syncs, ElementsAre(Sync{true, {true, false, State::DATA_RECEIVED}}));
    EXPECT_EQ(level(), 41);
    EXPECT_EQ(token(), ownToken);
    EXPECT_TRUE(cloud().isGoogleConnected());
}

TEST_F(CloudSaveTest, AnAppOpenWithoutTheCloudStampAsksForItBeforeUploading)
{
    LaunchLinked();
    UploadElsewhere(41);
    // This reply names the linked network but gives no time for the cloud's copy. Uploading on
    // that alone would put level 40 over the 41.
    replies = {{"user/appopen_v6", Enveloped(Json::Object({{"permission", "google"}}))}};
    Relaunch();
    EXPECT_THAT(Paths(), testing::Contains("user/get/lastupdate"));
    EXPECT_EQ(level(), 41) << "the newer copy elsewhere is taken, not overwritten";
}

TEST_F(CloudSaveTest, ARestoreKeepsThePayoutsThatWaitForThisDevicesPayments)
{
    LaunchLinked();
    ProfilePurchases& purchases = Profile::instance().previousPurchases();
    const std::vector<StorePayout> saleCoins{{StorePayoutType::CURRENCY, "coins", 2500}};
    // Present only while the copy is uploaded. The list is then cleared and given saleBundle, so
    // each side holds a payout that the other lacks.
    purchases.AddDynamicPurchaseData("theirBundle", saleCoins);
    UploadElsewhere(41);
    purchases.dynamicPurchases.clear();
    purchases.AddDynamicPurchaseData("saleBundle", saleCoins);

    Relaunch();
    ASSERT_EQ(level(), 41);
    ProfilePurchases& restored = Profile::instance().previousPurchases();
    EXPECT_EQ(restored.PopDynamicPurchasePayout("saleBundle"), saleCoins);
    EXPECT_EQ(restored.PopDynamicPurchasePayout("theirBundle"), std::nullopt) << "paid to the device that asked";
}

TEST_F(CloudSaveTest, ACopyFromANewerVersionIsNeitherTakenNorOverwritten)
{
    LaunchLinked();
    UploadElsewhere(50, "99.0");
    SyncNow();
    // Adds no request: once the mismatch is known, a sync stops before it asks the server.
    SyncNow();
    EXPECT_THAT(Paths(), ElementsAre("user/get/lastupdate"));
    EXPECT_TRUE(cloud().HandleMismatchVersionPopup());
    // The mismatch still holds in the new run, but the popup, already handled once, does not come
    // back.
    Relaunch();
    EXPECT_TRUE(cloud().isVersionMismatch());
    EXPECT_FALSE(cloud().HandleMismatchVersionPopup());

    // From a blank profile the sign-in gets as far as the download and fails there, leaving level
    // 0 on the device and the newer copy on the server.
    Reinstall();
    SignIn(GOOGLE);
    EXPECT_THAT(syncs, ElementsAre(Failure(State::DATA_RECEIVED)));
    EXPECT_EQ(level(), 0);
    EXPECT_THAT(network->Sent("user/set/data"), IsEmpty());
}

TEST_F(CloudSaveTest, ABadReplyChangesNeitherCopyAndTheNextSyncRecovers)
{
    LaunchLinked();
    UploadElsewhere(41);
    // Keeps the format character and the 400 after it, so the payload begins properly and only its
    // end is missing.
    const std::string cutShort = CloudPayload::Write(Profile::Serialize()).substr(0, 401);
    for (const char* path : {"user/get/lastupdate", "user/get/data"}) {
        // Five replies on each of two paths make the ten failures counted below. The last two are
        // proper envelopes whose data is of no use: a bare number and a payload cut short.
        for (const HttpResponse& reply : {HttpResponse{0}, HttpResponse{500}, HttpResponse{200, "<html>"}, Enveloped(7),
                 Enveloped(Json::Object({{"blackbox", cutShort}}))}) {
            replies = {{path, reply}};
            SyncNow();
        }
    }
    EXPECT_THAT(syncs, testing::AllOf(testing::SizeIs(10), testing::Each(testing::Key(false))));
    EXPECT_EQ(level(), 40);

    replies.clear();
    SyncNow();
    EXPECT_EQ(level(), 41);
}

TEST_F(CloudSaveTest, RepliesOfASupersededSyncAreDropped)
{
    LaunchLinked();
    network->setLatency(1);
    cloud().TrySync();
    cloud().ResetSyncState();
    cloud().TrySync();
    cloud().Connect(FACEBOOK);
    // Both replies arrive in this time, yet neither leads to a download or an upload. The Facebook
    // sign-in has taken the second sync's place and still waits for an account, so just one
    // failure is reported.
    RunFor(3);

    EXPECT_THAT(Paths(), ElementsAre("user/get/lastupdate", "user/get/lastupdate"));
    EXPECT_THAT(syncs, ElementsAre(Failure(State::GET_LAST_UPDATE)));
}

TEST_F(CloudSaveTest, WithoutATokenAttemptsFailAndBlockNothing)
{
    network->setOnline(false);
    Launch();
    cloud().TrySync();
    cloud().Connect(GOOGLE);
    // Checked without a Settle: both attempts fail at once, each with the state it had reached.
    EXPECT_THAT(syncs, ElementsAre(Failure(State::GET_PERMISSION), Failure(State::NATIVE_GOOGLE_SIGN_IN)));

    network->setOnline(true);
    ServerManager::instance().GetToken(true);
    Settle();
    SignIn(GOOGLE);
    EXPECT_TRUE(syncs.back().first);
}

TEST_F(CloudSaveTest, ASignInThatTheServerHasNotAcceptedLeavesNoMark)
{
    Device::current().platform = Device::Platform::IOS;
    Launch();
    // Each network gets two sign-ins that must fail, one offline and one reset between the choice
    // and the server's answer, hence the two syncs counted after Forget. The third succeeds, so
    // the failures left nothing in its way.
    for (SocialNetwork type : {APPLE, GOOGLE, FACEBOOK}) {
        Forget();
        network->setOnline(false);
        SignIn(type);
        EXPECT_FALSE(cloud().IsConnected(type));

        network->setOnline(true);
        cloud().Connect(type);
        chooser().Choose("tester1");
        cloud().ResetSyncState();
        Settle();
        EXPECT_FALSE(cloud().IsConnected(type));
        ASSERT_EQ(syncs.size(), 2u);
        EXPECT_TRUE(syncs[0].second.isSignInFailure() && syncs[1].second.isSignInFailure());

        SignIn(type);
        EXPECT_TRUE(cloud().IsConnected(type));
        cloud().Disconnect(type);
        EXPECT_FALSE(cloud().IsConnected(type));
    }
}

TEST_F(CloudSaveTest, AnAnswerAfterTheTimeOutIsDropped)
{
    // Keeps the callbacks and calls none of them, so the test decides when the answer comes.
    struct SlowService : SignInService {
        void Configure(SocialNetwork, std::string) override { }
        void SignIn(SocialNetwork, Callback callback) override { answers.push_back(callback); }
        void SignOut(SocialNetwork) override { }
        std::vector<Callback> answers;
    };
    SignInService::Install(std::make_unique<SlowService>());
    const auto& answers = static_cast<SlowService&>(SignInService::current()).answers;
    Launch();

    cloud().Connect(GOOGLE);
    cloud().Connect(GOOGLE);
    // Runs past the 30 second limit. The single stored callback shows that the second Connect
    // asked nothing while the first was waiting.
    RunFor(30.1f);
    ASSERT_EQ(answers.size(), 1u);
    answers[0]({Outcome::SUCCEEDED, "test.google.tester1"});
    Settle();

    EXPECT_THAT(syncs, ElementsAre(Failure(State::NATIVE_GOOGLE_SIGN_IN)));
    EXPECT_FALSE(cloud().isGoogleConnected());
}

TEST_F(CloudSaveTest, GoogleRetriesAnEmptyCodeTwiceARun)
{
    Launch();
    // The first sign-in is asked once and retried twice, which makes 3. That uses up the run's
    // retries, so the second is asked only once.
    for (int expected : {3, 1}) {
        int questions = 0;
        // Each turn answers one question, and the 0.6 seconds give a retry time to appear; the
        // loop ends when none does.
        for (cloud().Connect(GOOGLE); chooser().pending(); RunFor(0.6f), ++questions)
            chooser().Answer({Outcome::SUCCEEDED, ""});
        EXPECT_EQ(questions, expected);
    }
    EXPECT_EQ(syncs.size(), 2u);
}

TEST_F(CloudSaveTest, FacebookReportsOneErrorInHalfAMinuteAndNoCancellation)
{
    Launch();
    for (const SignInResult& result : {SignInResult{Outcome::CANCELLED}, {.error = "first"}, {.error = "second"}}) {
        cloud().Connect(FACEBOOK);
        chooser().Answer(result);
    }
    // Of the four sign-ins two are reported. The cancelled one is silent, "second" comes too soon
    // after "first", and this one times out when the half minute is over.
    cloud().Connect(FACEBOOK);
    RunFor(30.1f);

    const auto warning = [](const char* info) {
        return Json::Object({{"warningType", "facebookLoginFailed"}, {"warningInfo", info}});
    };
    EXPECT_THAT(Events("warning"), ElementsAre(warning("login error: first"), warning("SignIn timed out")));
    EXPECT_FALSE(chooser().pending());
}

TEST_F(CloudSaveTest, TheInvitationComesOnceAtEachOfItsLevels)
{
    Launch();
    Config::instance().SetValue("saveProgress.showSuggestPopupAtLevel", 10);
    // An interval of 5 repeats the invitation at 15, 0 leaves it at the first level, and -1 brings
    // it at every level from 10 on.
    const std::pair<int, std::vector<int>> cases[] = {{5, {10, 15}}, {0, {10}}, {-1, {10, 11, 12, 13, 14, 15}}};
    for (const auto& [every, expected] : cases) {
        Config::instance().SetValue("saveProgress.showSuggestPopupEveryXLevels", every);
        Profile::instance().saveProgress().lastLevelSuggested = 0;
        std::vector<int> shown;
        // Saved levels 0 to 14 are the player's 1 to 15, hence the added 1. The inner loop would
        // list a level twice if the invitation came again there.
        for (level() = 0; level() < 15; ++level()) {
            while (cloud().HandleSuggestSaveProgressPopup())
                shown.push_back(level() + 1);
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(CloudSaveTest, DeletionWipesTheDeviceOnlyAfterTheServer)
{
    LaunchLinked();
    std::vector<bool> results;
    const auto record = [&](bool success) { results.push_back(success); };
    network->setOnline(false);
    AccountDeletion::Delete(this, record);
    Settle();
    EXPECT_EQ(level(), 40);

    // A download is still on its way when the deletion is answered.
    network->setOnline(true);
    UploadElsewhere(41);
    // The latency is set for one request at a time: none for the question about the last update, a
    // second for the download, none for the deletion. The deletion is thus answered first, and the
    // late copy at 41 must not fill the wiped profile again.
    cloud().TrySync();
    network->setLatency(1);
    Settle();
    network->setLatency(0);
    AccountDeletion::Delete(this, record);
    RunFor(2);
    AccountDeletion::Delete(this, record);
    EXPECT_THAT(results, ElementsAre(false, true, false));

    Relaunch();
    SignIn(GOOGLE);
    // Level 0 after a new sign-in shows that the server's copy is gone too.
    EXPECT_EQ(level(), 0);
}

TEST(CloudPayloadTest, ReadsWhatItWritesAndNothingElse)
{
    using CloudPayload::EFormat;
    const Json document = Json::Object({{"nickname", "Añó 猫"}, {"filler", std::string(300'000, 'x')}});
    const std::string plain = CloudPayload::Write(document, EFormat::COMPRESSED_BASE_64);
    const std::string enciphered = CloudPayload::Write(document);
    EXPECT_EQ(plain.substr(0, 4), "1H4s");
    EXPECT_EQ(enciphered[0], '2');

    // The first character selects the format: 1 is compressed only, 2 is enciphered as well, and 3
    // is read in the same way as 2.
    for (const std::string& payload : {plain, enciphered, "3" + enciphered.substr(1)})
        EXPECT_EQ(CloudPayload::Read(payload), document);
    // Refused in turn: an empty payload, a format that does not fit the body, an unknown format, a
    // body without its last 8 characters, and a sound payload that holds an array instead of an
    // object.
    for (const std::string& payload : {std::string(), "2" + plain.substr(1), "x" + enciphered.substr(1),
             plain.substr(0, plain.size() - 8), CloudPayload::Write(Json::Array())})
        EXPECT_EQ(CloudPayload::Read(payload), std::nullopt);
}

} // namespace
} // namespace rummage
