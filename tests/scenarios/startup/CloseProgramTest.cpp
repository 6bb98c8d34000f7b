// The built game closed from outside while its progress waits for room on the disk: the close tries the save and the
// device's preferences once more, and ends at once whether they are written or not.
#include "engine/io/Files.h"
#include "engine/values/Json.h"
#include "profile/Profile.h"
#include "tests/scenarios/startup/ProgramProcess.h"
#include "tests/support/TempDir.h"

namespace rummage {
namespace {

using namespace startup;

/// Seconds in which a close ends the game, with what it writes.
constexpr double CLOSING = 5;

/// Waits until `file` is there.
bool AwaitFile(const fs::path& file)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PATIENCE_MS);
    while (!fs::exists(file) && std::chrono::steady_clock::now() < deadline)
        usleep(10'000);
    return fs::exists(file);
}

TEST(ProgramClose, AFirstStartOnAFullDiskIsKeptByAClosePastTheRoomMadeAndEndsAtOnceWithoutIt)
{
    for (const bool isRoomMade : {true, false}) {
        SCOPED_TRACE(isRoomMade ? "room made" : "still full");
        const TempDir folder;
        // Where a save writes its file first: a folder there fails every save, as a full disk does.
        const fs::path inTheWay[] = {folder.path() / "profile.dat.tmp", folder.path() / "preferences.json.tmp"};
        for (const fs::path& path : inTheWay)
            fs::create_directory(path);
        Process game(
            Program("rummage"), {"--data-dir", folder.path().string()}, NoDisplay({"SDL_VIDEODRIVER=offscreen"}));
        // The game has started its managers once it has registered for push messages; its next timed try of the
        // save is some seconds away.
        ASSERT_TRUE(AwaitFile(folder.path() / "services/push.jsonl")) << "the game did not start";
        if (isRoomMade) {
            for (const fs::path& path : inTheWay)
                fs::remove(path);
        }

        const auto closed = std::chrono::steady_clock::now();
        game.Terminate();
        EXPECT_EQ(game.Wait(), 0) << game.output();
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - closed).count(), CLOSING);
        const std::optional<std::string> profile = Files::ReadAt(folder.path() / Profile::ENCRYPTED_FILE_NAME);
        const std::optional<std::string> preferences = Files::ReadAt(folder.path() / "preferences.json");
        EXPECT_EQ(profile.has_value(), isRoomMade);
        EXPECT_EQ(preferences.has_value(), isRoomMade);
        if (profile) {
            EXPECT_EQ(Json::Parse(Profile::DecryptData(*profile))["progress"]["level"], 0);
        }
        if (preferences) {
            EXPECT_FALSE(Json::Parse(*preferences)["DeviceIdentifier"].asString().empty());
        }
    }
}

} // namespace
} // namespace rummage
