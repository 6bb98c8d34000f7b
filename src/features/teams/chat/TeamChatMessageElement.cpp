/*
 * Builds and runs the chat's rows of words. Each Create makes the row and fills its texts, and the
 * message rows then keep themselves current from Update, which counts towards the next rewrite of
 * the age and fits the bubble once. The player's own row inherits that loop but skips Init, so it
 * has no button handlers and no boundary, and it replaces what happens when the half minute is up.
 */
#include "features/teams/chat/TeamChatMessageElement.h"

#include "app/TimeUtils.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "backend/OnlineTimeManager.h"
#include "engine/Application.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/rows/ActionMenu.h"
#include "features/teams/rows/TeamRow.h"
#include "social/SeasonPassGoldenText.h"
#include "social/avatars/PlayerAvatarElement.h"
#include "social/profiles/PublicPlayerProfileManager.h"

namespace rummage {

// A note of the server

Ref<TeamChatInfoElement> TeamChatInfoElement::Create(
    Object& parent, const std::string& nick, const std::string& content)
{
    const Ref<TeamChatInfoElement> row = CreateRow<TeamChatInfoElement>(parent);
    row->m_nick = nick;
    row->m_content = content;
    row->Bind<Text>("Text")->setRichText(false);
    row->Write();
    // Stays subscribed whether or not the row is active, unlike the message rows, which follow
    // OnEnable and OnDisable.
    StringManager::OnLanguageChanged.Subscribe(row.get(), [row = row.get()] { row->Write(); });
    return row;
}

// Only "join" and "left" have a wording. Other content, such as the empty string of a hidden note,
// leaves the text as it was.
void TeamChatInfoElement::Write()
{
    if (m_content == "join")
        Bind<Text>("Text")->setText(StringManager::FormatString("teamChatJoinedToTeam", m_nick));
    else if (m_content == "left")
        Bind<Text>("Text")->setText(StringManager::FormatString("teamChatLeavedToTeam", m_nick));
}

// A mate's message

Ref<TeamChatMessageElement> TeamChatMessageElement::Create(Object& parent, const TeamChatReadEntryResponse& entry,
    RectTransform& visibleBoundary, std::function<void(Object&)> onMessageClicked)
{
    const Ref<TeamChatMessageElement> row = CreateRow<TeamChatMessageElement>(parent);
    // The entry must be in place before Init, which reads the name, text, avatar and time from it.
    row->m_entry = entry;
    row->Init(visibleBoundary, std::move(onMessageClicked));
    return row;
}

void TeamChatMessageElement::Init(RectTransform& visibleBoundary, std::function<void(Object&)> onMessageClicked)
{
    m_visibleBoundary = &visibleBoundary;
    m_onMessageClicked = std::move(onMessageClicked);
    const Ref<Text> name = Bind<Text>("MemberNameText");
    name->setRichText(false);
    name->setText(m_entry.nick);
    SeasonPassGoldenText::Dress(*name, m_entry.season_pass);
    Bind<Text>("MessageText")->setRichText(false);
    Bind<Text>("MessageText")->setText(m_entry.text);
    ShowAvatar();
    WriteTime();
    // All buttons share one handler, which tells them apart by object name. Renaming a button in
    // the prefab therefore changes what a tap on it does.
    for (Button* button : object().GetAllInChildren<Button>())
        button->OnClick.Subscribe(this, [this, button] { OnButtonClicked(button->name()); });
    // Options start closed, so the first tap on the bubble opens them.
    HideOptions();
}

void TeamChatMessageElement::ShowAvatar()
{
    Bind<PlayerAvatarElement>("PlayerAvatar")
        ->Init(
            AvatarManager::instance().GetProfilePictureInfo(m_entry.avatar_id, m_entry.frame_id, m_entry.avatar_url));
}

// Writes the age and restarts the half-minute count, whoever called it: the timer, a change of
// language or a return from the background.
void TeamChatMessageElement::WriteTime()
{
    // `created` is in milliseconds, and the cast to double keeps the fraction: 1500 becomes 1.5
    // seconds, not 1.
    const DateTime created = DateTime::FromUnixSeconds(double(m_entry.created) / 1000);
    const TimeSpan age = TimeUtils::ClampTimeSpan(OnlineTimeManager::instance().utcNow() - created);
    Bind<Text>("TimeAgoText")
        ->setText(StringManager::FormatString("teamChatMessageTimeAgoText", TimeUtils::FormatTimeSpanMedium(age)));
    m_timer = 0;
}

void TeamChatMessageElement::OnEnable()
{
    StringManager::OnLanguageChanged.Subscribe(this, [this] { WriteTime(); });
    // Frames stop in the background, so the half-minute timer would show the age of before for up to 30 s.
    Application::OnPause.Subscribe(this, [this](bool isPaused) {
        if (!isPaused)
            WriteTime();
    });
}

void TeamChatMessageElement::OnDisable()
{
    StringManager::OnLanguageChanged.Unsubscribe(this);
    Application::OnPause.Unsubscribe(this);
}

void TeamChatMessageElement::OnButtonClicked(const std::string& name)
{
    // The row is only hidden here, and only if the popup was not cancelled. The popup gets the
    // request id so that it knows which message is meant.
    if (name == "RemoveButton") {
        PopupManager::instance().Show("teamsSureRemoveMessage",
            {this,
                [this](bool canceled) {
                    if (!canceled)
                        object().setActive(false);
                }},
            {{"req_id", m_entry.req_id}});
        return;
    }
    if (name == "PlayerAvatar")
        return PublicPlayerProfileManager::instance().GetPlayerProfile(m_entry.owner_light_id);
    // Any other button toggles the options. The chat is told only when they open, not when they
    // close, and gets this row's object to know which one it was.
    const Ref<Object> options = Bind("ActionOptions");
    options->setActive(!options->isActive());
    if (options->isActive() && m_onMessageClicked)
        m_onMessageClicked(object());
}

void TeamChatMessageElement::HideOptions()
{
    // Find, not Bind, since a row may have no options.
    if (const Ref<Object> options = Find("ActionOptions"))
        options->setActive(false);
}

void TeamChatMessageElement::Update()
{
    m_timer += Time::deltaTime();
    if (m_timer > UPDATE_TIME_AGO_DURATION)
        OnTimeAgoDue();
    // Fitted once, on the first frame rather than in Create, because the name and message have
    // been written by then and the bubble's size depends on them.
    if (!m_isFitted) {
        TeamsManager::FitChatParentScale(*Bind<RectTransform>("MessageBackground"), *object().Get<RectTransform>());
        m_isFitted = true;
    }
    // Closes an open menu once its bubble is out of view. The player's own row has no boundary, so
    // the check ends there for it.
    const Ref<Object> options = Find("ActionOptions");
    if (options && options->isActive() && m_visibleBoundary
        && !ActionMenu::IsInView(*Bind<RectTransform>("MessageBackground"), *m_visibleBoundary))
        options->setActive(false);
}

// The player's own message

Ref<TeamChatMyMessageElement> TeamChatMyMessageElement::Create(Object& parent, const TeamChatReadEntryResponse& entry)
{
    const Ref<TeamChatMyMessageElement> row = CreateRow<TeamChatMyMessageElement>(parent);
    row->m_entry = entry;
    const Ref<Text> name = row->Bind<Text>("MyNameText");
    name->setRichText(false);
    name->setText(entry.nick);
    SeasonPassGoldenText::Dress(*name, SeasonPassGoldenText::IsLocalPlayerGolden());
    row->Bind<Text>("MessageText")->setRichText(false);
    row->Bind<Text>("MessageText")->setText(entry.text);
    // The picture comes from the player's current profile, not from the entry, so old messages
    // show the avatar of today.
    row->Bind<PlayerAvatarElement>("PlayerAvatar")->Init(AvatarManager::instance().GetPlayerPictureInfo(), true);
    row->WriteTime();
    return row;
}

void TeamChatMyMessageElement::OnTimeAgoDue()
{
    // This call also resets the timer. Without it the timer would stay above 30 and the picture
    // would be read again every frame.
    WriteTime();
    Bind<PlayerAvatarElement>("PlayerAvatar")->ChangeProfilePicture(AvatarManager::instance().GetPlayerPictureInfo());
}

} // namespace rummage
