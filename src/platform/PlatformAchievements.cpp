/*
 * Plays the phone's achievements service from answers that are read once, at construction. Signing
 * in changes the stored user, of which localUser returns a copy; progress and the list screen
 * leave only a journal entry.
 */
#include "platform/PlatformAchievements.h"

#include "platform/analytics/StandIn.h"

namespace rummage {
namespace {

constexpr const char* ANSWERS_FILE = "services/achievements.json";

class JournalAchievements final : public PlatformAchievements, StandIn {
public:
    JournalAchievements() : StandIn(JOURNAL)
    {
        const Json answers = ReadAnswers(ANSWERS_FILE);
        m_authentication = answers["authenticate"];
        // Three cases: no "user" gives the default player, an object gives the user it describes,
        // and anything else, such as null, leaves the device without an account.
        if (!answers.Has("user")) {
            m_user = LocalUser{.id = "local-player", .name = "Player"};
        } else if (const Json& user = answers["user"]; user.isObject()) {
            m_user = LocalUser{.id = user["id"].asString(),
                .name = user["name"].asString(),
                .authenticated = user["authenticated"].asBool()};
        }
    }

    std::optional<LocalUser> localUser() const override { return m_user; }

    void Authenticate(std::function<void(bool, const std::string&)> onDone) override
    {
        Write("Authenticate");
        // Without a user this fails whatever the file says; with one it succeeds unless "success"
        // is false. The user is marked at once, not when `onDone` runs.
        const bool success = m_user && m_authentication["success"].asBool(true);
        if (success)
            m_user->authenticated = true;
        Later([onDone, success, status = m_authentication["status"].asString(success ? "signed in" : "no user")] {
            onDone(success, status);
        });
    }

    void ReportProgress(const std::string& achievementID, int percent) override
    {
        Write("ReportProgress", Json::Object({{"id", achievementID}, {"percent", percent}}));
    }

    void ShowAchievements() override { Write("ShowAchievements"); }

private:
    std::optional<LocalUser> m_user;
    Json m_authentication;
};

} // namespace

std::unique_ptr<PlatformAchievements> PlatformAchievements::MakeStandIn()
{
    return std::make_unique<JournalAchievements>();
}

} // namespace rummage
