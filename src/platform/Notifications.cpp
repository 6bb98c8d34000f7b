/*
 * Converts notifications to and from JSON, picks the link that one leads to, and holds the one
 * that opened this run. The launch is asked of the current service once and then kept, while the
 * journal-backed service removes it from its answers file so that the next start does not find it.
 * Scheduling only records: an entry stays in the list past its due time, until everything is
 * cancelled.
 */
#include "platform/Notifications.h"

#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "engine/values/Strings.h"
#include "platform/analytics/StandIn.h"

#include <algorithm>
#include <array>

namespace rummage {
namespace {

// The flag is separate from the notification because "none" is an answer too; without it, a run
// opened in the ordinary way would ask the service again at each call.
struct Launch {
    bool isTaken = false;
    std::optional<Notification> notification;
};

PerRun<Launch> s_launch;

// Read in both directions. ToJson uses the row it finds without a check, so a new Kind needs a row
// here.
constexpr std::array<std::pair<Notification::Kind, std::string_view>, 3> KIND_NAMES{{
    {Notification::Kind::LOCAL, "local"},
    {Notification::Kind::PUSH, "push"},
    {Notification::Kind::ENGAGEMENT_PUSH, "engagement"},
}};

class JournalNotifications final : public Notifications, StandIn {
public:
    JournalNotifications() : StandIn(JOURNAL) { }

    void Schedule(ScheduledNotification notification) override
    {
        // Replaces whatever the caller put in `due`: scheduled at 10:00 UTC with 90 minutes to
        // wait, it becomes 11:30 UTC.
        notification.due = DateTime::UtcNow() + notification.after;
        Write("Schedule",
            Json::Object({{"name", notification.name}, {"number", notification.number}, {"title", notification.title},
                {"body", notification.body}, {"afterSeconds", static_cast<int64_t>(notification.after.totalSeconds())},
                {"due", notification.due.ToString()}}));
        m_scheduled.push_back(std::move(notification));
    }

    void CancelAll() override
    {
        Write("CancelAll");
        m_scheduled.clear();
    }

    std::vector<ScheduledNotification> scheduled() const override { return m_scheduled; }

protected:
    // The device hands the game the notification that opened it once; a later start is an ordinary one.
    std::optional<Notification> TakeLaunch() override
    {
        Json answers = ReadAnswers(ANSWERS_FILE);
        if (!answers.Has("opened"))
            return std::nullopt;
        auto opened = Notification::FromJson(answers["opened"]);
        // Taken out even when FromJson could not read it, so a malformed entry is used up as well.
        // The other answers are written back with the file.
        answers.Remove("opened");
        Files::Write(ANSWERS_FILE, answers.Dump());
        Write("Opened", opened ? opened->ToJson() : Json());
        return opened;
    }

private:
    std::vector<ScheduledNotification> m_scheduled;
};

} // namespace

std::string Notification::link() const
{
    constexpr std::string_view KEY = "deep_link_value=";
    const size_t query = deepLink.find('?');
    // Each round looks just after a '?' or '&'. In "a?x=1&deep_link_value=b%20c&y=2" the second
    // round starts at 5, the value runs from 22 up to the '&' at 27, and the result is "b c". For
    // a last parameter find gives npos, and substr cuts the huge length off at the end of the
    // text.
    for (size_t start = query; start != deepLink.npos; start = deepLink.find('&', start + 1)) {
        if (std::string_view(deepLink).substr(start + 1).starts_with(KEY)) {
            const size_t value = start + 1 + KEY.size();
            return UrlDecode(std::string_view(deepLink).substr(value, deepLink.find('&', value) - value));
        }
    }
    return deepLink;
}

Json Notification::ToJson() const
{
    const auto named = std::ranges::find(KIND_NAMES, kind, &decltype(KIND_NAMES)::value_type::first);
    Json json = Json::Object({{"kind", named->second}});
    if (!id.empty())
        json.Set("id", id);
    if (!deepLink.empty())
        json.Set("link", deepLink);
    if (!data.isNull())
        json.Set("data", data);
    return json;
}

std::optional<Notification> Notification::FromJson(const Json& json)
{
    const std::string kind = json["kind"].asString();
    const auto named = std::ranges::find(KIND_NAMES, kind, &decltype(KIND_NAMES)::value_type::second);
    if (named == KIND_NAMES.end())
        return std::nullopt;
    return Notification{.kind = named->first,
        .id = json["id"].asString(),
        .deepLink = json["link"].asString(),
        .data = json["data"].isObject() ? json["data"] : Json()};
}

std::unique_ptr<Notifications> Notifications::MakeStandIn()
{
    return std::make_unique<JournalNotifications>();
}

std::optional<Notification>& Notifications::launch()
{
    Launch& launch = *s_launch;
    // The flag goes up before the service is asked, so the question is put once whatever the
    // answer. Callers get a reference to the stored value: one who resets it clears it for later
    // callers too.
    if (!std::exchange(launch.isTaken, true))
        launch.notification = current().TakeLaunch();
    return launch.notification;
}

} // namespace rummage
