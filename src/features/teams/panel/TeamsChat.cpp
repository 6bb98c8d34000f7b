// The teams panel's left tab for a player in a team: the chat, polled from the server, with the player's messages and
// asks shown at once, the lives given to mates and the coins that each gives back.
#include "app/TimeUtils.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "backend/OnlineTimeManager.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/values/DateTime.h"
#include "features/teams/InfoMessage.h"
#include "features/teams/TeamActivity.h"
#include "features/teams/TeamChatKinds.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/Toast.h"
#include "features/teams/chat/TeamChatAskForElement.h"
#include "features/teams/chat/TeamChatJoinRequestElement.h"
#include "features/teams/chat/TeamChatMessageElement.h"
#include "features/teams/chat/TeamChatRows.h"
#include "features/teams/panel/TeamsPanel.h"
#include "features/teams/popups/TeamsMessages.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/economy/ProfileLives.h"
#include "social/Censorship.h"
#include "social/SeasonPassGoldenText.h"
#include "social/TeamBadgeElement.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr int CHAT_READ_LIMIT = 100;
// The one code that counts as a delivered message. Any other takes back the row that was already
// shown.
constexpr int CODE_POSTED = 202;
// Feeds only the countdown text. CanAskForLives decides whether the player may ask, so a change
// here moves the label and not the permission.
constexpr TimeSpan ASK_INTERVAL = TimeSpan::FromHours(4);

bool IsBlank(const std::string& text)
{
    // Empty text counts as blank too. The parameter is an unsigned char because isspace is
    // undefined for negative values, which bytes of UTF-8 text can be.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

int64_t UnixMilliseconds(DateTime time)
{
    return int64_t(time.unixSeconds() * 1000);
}

size_t Vouchers()
{
    return Profile::instance().lives().vouchers.size();
}

} // namespace

void TeamsPanel::InitChat()
{
    // Bound before the subscription below, since ForceCleanChat works on this container.
    m_chatContainer = Bind("ChatPanel/ButtonsContainer");
    m_askInfo = Bind<InfoMessage>("ChatPanel/InfoMessage");
    m_askInfo->Init();
    m_coins = std::make_unique<ChatCoins>(*Bind("Body"), m_setup.coinBarPosition, m_setup.onCoinSpark);
    // The cache has gone: its rows with it, whether or not the tab shows.
    TeamsManager::OnForceCleanChat.Subscribe(this, [this] { ForceCleanChat(); });
}

void TeamsPanel::HandleChatPanel()
{
    Bind("ChatSubHeader")->setActive(true);
    Bind("ChatPanel")->setActive(true);
    Bind("FilterOff")->setActive(m_systemMessagesFilterIsActive);
    Bind("FilterOn")->setActive(!m_systemMessagesFilterIsActive);
    const Ref<Text> nick = Bind<Text>("ChatSubHeader/NickNameText");
    nick->setText(Profile::instance().server().nickname);
    SeasonPassGoldenText::Dress(*nick, SeasonPassGoldenText::IsLocalPlayerGolden());
    // Has to follow the activation of ChatPanel above, because UpdateAskTimer returns early while
    // that panel is inactive.
    UpdateAskTimer();
    const TeamsManager& teams = TeamsManager::instance();
    // A team_id of 0 means that the details are not there yet. They are then read under the busy
    // overlay, and a failed read leaves the header as it was.
    if (teams.myTeamDetails().team_id != 0)
        return ShowChatHeader(teams.myTeamDetails());
    BusyOverlay::instance().Show(*this);
    TeamsManager::instance().ReadTeam({this,
                                          [this](bool success, const ReadTeamResponse& team) {
                                              BusyOverlay::instance().Hide();
                                              if (success)
                                                  ShowChatHeader(team);
                                          }},
        0, false);
}

void TeamsPanel::ShowChatHeader(const ReadTeamResponse& team)
{
    TeamBadgeElement& badge = *Bind("ChatSubHeader")->GetInChildren<TeamBadgeElement>();
    badge.ChangeBadge(team.badge);
    badge.ChangeLeague(team.team_league);
    Bind<Text>("ChatSubHeader/TeamNameText")->setText(team.team_name);
    // The clamp keeps the string id within the leagues that exist: a league of 0 reads
    // teamsLeagueLeague1. The badge above gets the league unclamped.
    const int league = std::clamp(team.team_league, 1, TeamsManager::instance().maxLeauge());
    Bind<Text>("ChatSubHeader/TeamLeagueText")
        ->setText(StringManager::FormatString(
            "teamsLeagueTeamWins", StringManager::GetString(fmt::format("teamsLeagueLeague{}", league))));
}

// Polling

void TeamsPanel::PollChat()
{
    TeamsManager& teams = TeamsManager::instance();
    const float interval = m_userScrolledToTeams ? CHAT_SHORT_REFRESH_TIME : CHAT_LONG_REFRESH_TIME;
    // A forced read skips the wait but still needs a team. Without one the method returns before
    // the flag is cleared, so the request stays pending until there is a team.
    if (TeamsManager::teamId() == 0 || (!teams.forceChatReadCall && m_chatDataTimer <= interval))
        return;
    // The counter is compared before it goes up. Were ONLY_ASKS_EVERY 3, counts 0 and 1 would make
    // full reads, and count 2 would read only the asks and start again from 0.
    if (m_onlyAskRequestCounter++ == ONLY_ASKS_EVERY - 1) {
        m_onlyAskRequestCounter = 0;
        teams.TeamChatReadOnlyAsks({this, [this](bool success) { OnReadChatResults(success); }});
    } else {
        // Hands over the newest last_updated seen so far, which is 0 after the chat was cleaned.
        teams.TeamChatRead(
            {this, [this](bool success) { OnReadChatResults(success); }}, CHAT_READ_LIMIT, m_lastUpdatedGreater);
    }
    // The wait starts when the request goes out, not when it is answered, so a failed read is
    // tried again only after a normal interval, unless one is forced.
    m_chatDataTimer = 0;
    teams.forceChatReadCall = false;
}

// Brings the rows in line with the cache: applies each recorded change, drops stale rows, puts the
// rest in order and then rebuilds the join requests on top. A failed read changes nothing.
void TeamsPanel::OnReadChatResults(bool success)
{
    if (!success)
        return;
    TeamsManager& teams = TeamsManager::instance();
    for (const TeamsManager::ChatChange& change : teams.TakeChatChanges()) {
        const TeamChatReadEntryResponse* entry = teams.FindChatEntry(change.entryId);
        // An entry can have left the cache after its change was recorded; there is nothing to show
        // for it then.
        if (!entry)
            continue;
        // Takes the maximum because the changes need not come in order of time. It runs for every
        // kind of change, deletions included.
        m_lastUpdatedGreater = std::max(m_lastUpdatedGreater, entry->last_updated);
        Object* row = RowOf(change.entryId);
        const TeamChatKind* kind = TeamChatKinds::Find(entry->msg_type);
        if (change.action == TeamsManager::ChatAction::CREATE)
            CreateChatElement(*entry);
        else if (change.action == TeamsManager::ChatAction::EDIT && row)
            EditChatElement(*entry, *row);
        else if (change.action == TeamsManager::ChatAction::DELETE) {
            // The row closes first, while the entry is still in the cache. Removing the entry
            // comes last, as nothing may use the entry pointer after that.
            if (row && kind && kind->closeRow)
                kind->closeRow(*row);
            teams.RemoveChatEntry(change.entryId);
        }
    }
    // Also catches rows whose entry left the cache without a DELETE change. It runs before the
    // placing so that only live rows are left to be found.
    std::erase_if(m_chatRows, [&](const auto& pair) { return !teams.FindChatEntry(pair.first) || !pair.second; });
    PlaceChatRows();
    ClearAllPendingJoinRequests();
    // Each request goes to index 0 and pushes the earlier ones down, so requests A, B, C end up as
    // C, B, A above the chat.
    for (const JoinTeamPendingsResponse& request : teams.pendingJoinRequests())
        TeamChatJoinRequestElement::Create(*m_chatContainer, request)->object().setSiblingIndex(0);
}

Object* TeamsPanel::RowOf(uint64_t entryId) const
{
    // A linear search, which gives null for an entry that never got a row or has lost it.
    const auto found = std::ranges::find(m_chatRows, entryId, &std::pair<uint64_t, Ref<Object>>::first);
    return found == m_chatRows.end() ? nullptr : found->second.get();
}

void TeamsPanel::CreateChatElement(const TeamChatReadEntryResponse& entry)
{
    const bool isMyAsk = (entry.msg_type == "askfor" || entry.msg_type == "askforpack")
        && entry.owner_light_id == TeamsManager::userLightId();
    // The ask is reported when the server's copy arrives, not when the local one is drawn, because
    // the report needs the request id that the server gave. The flag limits it to one report for
    // each ask.
    if (isMyAsk && m_needToReportAskEvent && !entry.isLocal())
        ReportAskEvent(entry.msg_content.req_id);
    // The callbacks hold the panel's this pointer, so a row must not call them once the panel is
    // gone.
    const ChatRowHost host{.parent = *m_chatContainer,
        .visibleBoundary = *Bind<RectTransform>("ChatPanel/ScrollView"),
        .onHelp = [this](int reqId, Object& row) { GiveHelp(reqId, row); },
        .onMessageClicked = [this](Object& row) { HideMessageOptionsBut(&row); },
        .isInputEnabled = [this] { return IsInputEnabled(); },
        .onAnswered =
            [this] {
                if (m_setup.onReduceLivesRequestsNotification)
                    m_setup.onReduceLivesRequestsNotification();
            },
        .flyCoins = [this](int coins, Vec3 from) { m_coins->Start(coins, from); }};
    // An entry may yield no row. It is then left out of m_chatRows, and later edits find no row
    // for it.
    const Ref<Object> row = TeamChatRows::Make(host, entry);
    if (!row)
        return;
    // ToggleFilter reaches only the rows that exist at the click, so a new one has to take on the
    // filter here.
    if (row->Get<TeamChatInfoElement>() && m_systemMessagesFilterIsActive)
        row->setActive(false);
    m_chatRows.emplace_back(entry.id, row);
}

void TeamsPanel::EditChatElement(const TeamChatReadEntryResponse& entry, Object& row)
{
    const bool isMyAsk = (entry.msg_type == "askfor" || entry.msg_type == "askforpack")
        && entry.owner_light_id == TeamsManager::userLightId();
    // The server's copy of an ask can arrive as an edit of a known entry as well as a new one, so
    // the check for the report is made here too.
    if (isMyAsk && m_needToReportAskEvent && !entry.isLocal())
        ReportAskEvent(entry.msg_content.req_id);
    const TeamChatKind* kind = TeamChatKinds::Find(entry.msg_type);
    if (kind && kind->editRow)
        kind->editRow(row, entry);
}

/// Rows follow the cache's order, the newest first; join requests stay above them all.
void TeamsPanel::PlaceChatRows()
{
    const TeamsManager& teams = TeamsManager::instance();
    // Fills the container from the bottom up, with the cache walked backwards. With two join
    // requests and entries a, b, c, c goes to index 4, b to 3 and a to 2, which leaves 0 and 1 to
    // the requests. Entries without a live row use up no index.
    int index = static_cast<int>(m_chatContainer->children().size()) - 1;
    for (auto entry = teams.cachedTeamChatData().rbegin(); entry != teams.cachedTeamChatData().rend(); ++entry) {
        if (Object* row = RowOf(entry->id); row && !row->isDestroyed())
            row->setSiblingIndex(std::max(0, index--));
    }
}

void TeamsPanel::ClearAllPendingJoinRequests()
{
    for (TeamChatJoinRequestElement* request : m_chatContainer->GetAllInChildren<TeamChatJoinRequestElement>()) {
        // A request that is waiting for its answer keeps its row, so a poll does not pull it away
        // in the middle of the player's action.
        if (!request->requestInProgress())
            request->object().Destroy();
    }
}

void TeamsPanel::ForceCleanChat()
{
    // Back to 0, so that the next full read does not start from the newest entry of the cleaned
    // chat.
    m_lastUpdatedGreater = 0;
    // Takes the join request rows as well; the next successful read makes them again. The list is
    // cleared right after, so that RowOf cannot hand out a destroyed row.
    m_chatContainer->DestroyChildren();
    m_chatRows.clear();
}

// The player's own entries

void TeamsPanel::CreateChatMessage(const std::string& text)
{
    const TeamChatReadEntryResponse entry{.nick = Profile::instance().server().nickname,
        .msg_type = "chat_text",
        .text = text,
        .created = UnixMilliseconds(OnlineTimeManager::instance().utcNow()),
        .avatar_id = 0,
        .frame_id = 0,
        .owner_light_id = TeamsManager::userLightId(),
        .req_id = TeamChatReadEntryResponse::LOCAL_REQ_ID,
        .season_pass = SeasonPassGoldenText::IsLocalPlayerGolden()};
    // The entry goes into the cache first, and the row is then built from the cached copy. This
    // gives the row the id under which later changes will look for it.
    const uint64_t id = TeamsManager::instance().InsertLocalEntry(entry);
    if (const TeamChatReadEntryResponse* placed = TeamsManager::instance().FindChatEntry(id))
        CreateChatElement(*placed);
    PlaceChatRows();
}

void TeamsPanel::CreateAndOverrideAsk()
{
    // The old ask goes first, so that the player has no more than one of these in the chat.
    RemoveMyCurrentAsk();
    TeamChatReadEntryResponse entry{.nick = Profile::instance().server().nickname,
        .msg_type = "askfor",
        .owner_light_id = TeamsManager::userLightId(),
        .req_id = TeamChatReadEntryResponse::LOCAL_REQ_ID,
        .season_pass = SeasonPassGoldenText::IsLocalPlayerGolden()};
    entry.msg_content = {.req_id = TeamChatReadEntryResponse::LOCAL_REQ_ID, .desired = TeamsManager::DEFAULT_DESIRED};
    const uint64_t id = TeamsManager::instance().InsertLocalEntry(entry);
    if (const TeamChatReadEntryResponse* placed = TeamsManager::instance().FindChatEntry(id))
        CreateChatElement(*placed);
    PlaceChatRows();
}

void TeamsPanel::RemoveEntryAndRow(uint64_t entryId)
{
    // The row is looked up through m_chatRows, so it must be destroyed before its pair is erased.
    // An entry without a row still leaves the cache.
    if (Object* row = RowOf(entryId))
        row->Destroy();
    std::erase_if(m_chatRows, [entryId](const auto& pair) { return pair.first == entryId; });
    TeamsManager::instance().RemoveChatEntry(entryId);
}

void TeamsPanel::RemoveMyLastChatMessage(const std::string& text)
{
    // The ids are collected first because removing an entry changes the very list that this loop
    // walks.
    std::vector<uint64_t> mine;
    for (const TeamChatReadEntryResponse& entry : TeamsManager::instance().cachedTeamChatData()) {
        // Matches every message of the player with this exact text that is still local; copies
        // that came from the server stay.
        if (entry.msg_type == "chat_text" && entry.text == text && entry.isLocal()
            && entry.owner_light_id == TeamsManager::userLightId())
            mine.push_back(entry.id);
    }
    for (const uint64_t id : mine)
        RemoveEntryAndRow(id);
}

void TeamsPanel::RemoveMyCurrentAsk()
{
    std::vector<uint64_t> mine;
    for (const TeamChatReadEntryResponse& entry : TeamsManager::instance().cachedTeamChatData()) {
        // Unlike the chat messages, an ask is taken whether it is local or came from the server.
        // An askforpack entry is not touched.
        if (entry.msg_type == "askfor" && entry.owner_light_id == TeamsManager::userLightId())
            mine.push_back(entry.id);
    }
    for (const uint64_t id : mine)
        RemoveEntryAndRow(id);
}

// Writing

void TeamsPanel::WriteMessage()
{
    OnScreenKeyboard& keyboard = OnScreenKeyboard::current();
    if (keyboard.isSupported()) {
        // Only opens the keyboard. UpdateKeyboard watches its status and sends the text once it is
        // done.
        m_keyboard = keyboard.Open("");
        return;
    }
    // The popup's text goes to OnSendMessageClosed, which just shows it in the chat; text from the
    // keyboard goes through SendChatMessage, with its checks and the post.
    PopupManager::instance().Show("teamsChatSendMessage", {this, [this](bool canceled, const Params& result) {
                                                               if (!canceled)
                                                                   OnSendMessageClosed(result.Get<std::string>("text"));
                                                           }});
}

void TeamsPanel::UpdateKeyboard()
{
    if (!m_keyboard)
        return;
    switch (m_keyboard->status()) {
    case OnScreenKeyboard::Status::VISIBLE: return;
    case OnScreenKeyboard::Status::DONE: {
        // Clears m_keyboard before sending, so the next update cannot send the same text twice.
        // The old handle lives until its text has been copied.
        const std::string text = std::exchange(m_keyboard, nullptr)->text();
        return SendChatMessage(text);
    }
    case OnScreenKeyboard::Status::LOST_FOCUS:
    // Leaving the keyboard in any way other than done throws the typed text away.
    case OnScreenKeyboard::Status::CANCELED: m_keyboard = nullptr; return;
    }
}

// Shows the message without waiting for the server. Blank text is dropped in silence, and text
// that the censorship refuses plays a toast; neither is posted.
void TeamsPanel::SendChatMessage(const std::string& text)
{
    if (IsBlank(text))
        return;
    if (!Censorship::instance().IsValidText(text, false, true, true))
        return PlayToast(*Bind("ChatPanel/InappropriateMessage"));
    TeamsManager::instance().TeamChatPost({this,
                                              [this, text](int code) {
                                                  if (code == CODE_POSTED)
                                                      return;
                                                  // The text is the only link between a failed post
                                                  // and its row, which is why the callback keeps its
                                                  // own copy.
                                                  RemoveMyLastChatMessage(text);
                                                  ShowOopsPopup();
                                              }},
        text);
    TeamActivity::OfMyTeam("chat").Report();
    OnSendMessageClosed(text);
}

void TeamsPanel::OnSendMessageClosed(const std::string& text)
{
    ScaleChatScrollToMaximumSize();
    CreateChatMessage(text);
}

void TeamsPanel::ShowOopsPopup() const
{
    TeamsMessages::ShowOops();
}

void TeamsPanel::ScaleChatScrollToMaximumSize()
{
    // The list grows once; later calls return here while the flag is set.
    if (m_chatScrollIsMaxSize)
        return;
    m_chatScrollIsMaxSize = true;
    Bind("DontShare")->setActive(false);
    RectTransform& list = *Bind<RectTransform>("ChatPanel/ScrollView");
    const RectTransform& maximum = *Bind<RectTransform>("MaximumSizeScrollView");
    list.setSize(maximum.size());
    list.object().setLocalPosition(maximum.object().localPosition());
}

// Lives

void TeamsPanel::AskForLives()
{
    TeamsManager& teams = TeamsManager::instance();
    if (!teams.CanAskForLives())
        return;
    // The request goes out first, and the steps below then act as if it had succeeded: the row,
    // the report flag and the start of the wait. A failure undoes all three, but sets the time to
    // a default DateTime, not to the earlier value.
    teams.TeamChatAskFor({this,
                             [this](bool success) {
                                 if (success)
                                     return;
                                 RemoveMyCurrentAsk();
                                 m_needToReportAskEvent = false;
                                 TeamsManager::setLastAskedForLivesTime(DateTime());
                                 Profile::Save();
                                 ShowOopsPopup();
                             }},
        TeamsManager::DEFAULT_DESIRED);
    CreateAndOverrideAsk();
    m_needToReportAskEvent = true;
    TeamsManager::setLastAskedForLivesTime(OnlineTimeManager::instance().now());
    // Saved at once, so that the wait outlasts a restart of the game.
    Profile::Save();
    ScaleChatScrollToMaximumSize();
    if (m_setup.onUserAsksForHelpNotification)
        m_setup.onUserAsksForHelpNotification();
}

void TeamsPanel::UpdateAskTimer()
{
    if (!Bind("ChatPanel")->isActive())
        return;
    const TeamsManager& teams = TeamsManager::instance();
    const bool canAsk = teams.CanAskForLives();
    Bind("ButtonAsk")->setActive(canAsk);
    Bind("ButtonAskDisabled")->setActive(!canAsk);
    const Ref<Text> left = Bind<Text>("TimeLeftText");
    // The countdown shows only when time is what the player waits for. With MAX_VOUCHERS_TO_ASK or
    // more vouchers in hand, waiting alone would not help, so the label stays hidden.
    const bool isWaiting = !canAsk && Vouchers() < size_t(TeamsManager::MAX_VOUCHERS_TO_ASK);
    left->setActive(isWaiting);
    // An ask made an hour and a half ago leaves 4:00 - 1:30 = 2:30.
    if (isWaiting)
        left->setText(
            TimeUtils::FormatTimeSpanMedium(TimeUtils::ClampTimeSpan(ASK_INTERVAL - teams.TimeFromLastAskForLives())));
}

void TeamsPanel::ReportAskEvent(int reqId)
{
    m_needToReportAskEvent = false;
    TeamActivity::OfMyTeam("ask").WithRequest(reqId).Report();
}

void TeamsPanel::GiveHelp(int reqId, Object& row)
{
    // The order matters: with input disabled, TeamChatGive is not called at all. When it returns
    // false, no coin flies and nothing is reported.
    if (!IsInputEnabled() || !TeamsManager::instance().TeamChatGive(reqId))
        return;
    if (m_setup.onReduceLivesRequestsNotification)
        m_setup.onReduceLivesRequestsNotification();
    TeamChatAskForElement& ask = *row.Get<TeamChatAskForElement>();
    // The coin sets off from the help button, and what Start returns is passed to the row, which
    // ties its visual change to that flight.
    ask.AddOneHelpFromUserVisual(m_coins->Start(1, ask.helpButtonRectTransform().object().position()));
    TeamActivity::OfMyTeam("help").WithRequest(reqId).Report();
}

// The rows' own buttons

void TeamsPanel::HideMessageOptionsBut(const Object* keep)
{
    // A null keep closes the options of every message.
    for (TeamChatMessageElement* message : m_chatContainer->GetAllInChildren<TeamChatMessageElement>()) {
        if (&message->object() != keep)
            message->HideOptions();
    }
}

void TeamsPanel::ToggleFilter()
{
    m_systemMessagesFilterIsActive = !m_systemMessagesFilterIsActive;
    Bind("FilterOff")->setActive(m_systemMessagesFilterIsActive);
    Bind("FilterOn")->setActive(!m_systemMessagesFilterIsActive);
    // Only info rows are switched. They stay in the container and in m_chatRows while hidden, so
    // they keep their places and come back where they were.
    for (Object* row : m_chatContainer->children()) {
        if (row->Get<TeamChatInfoElement>())
            row->setActive(!m_systemMessagesFilterIsActive);
    }
}

} // namespace rummage
