/*
 * Runs the chat's two popups. A message passes a blank check and the local censorship before it is
 * posted behind the busy overlay, and the answer's code decides whether the popup closes or stays
 * open with the text still in its field. The removal popup keeps the id from its parameters until
 * the player confirms.
 */
#include "features/teams/popups/TeamsChatPopups.h"

#include "app/windows/transitions/BusyOverlay.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/InputField.h"
#include "engine/values/Strings.h"
#include "features/teams/TeamActivity.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/Toast.h"
#include "features/teams/popups/TeamsMessages.h"
#include "social/Censorship.h"

namespace rummage {
namespace {

constexpr int CODE_POSTED = 202;
constexpr int CODE_REFUSED_TEXT = 230;

bool IsBlank(const std::string& text)
{
    // Empty text counts as blank, since all_of holds for an empty range. The unsigned char
    // parameter matters: std::isspace is undefined for negative values, which bytes of UTF-8 text
    // can be where char is signed.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace

// Writing

void TeamsChatSendMessagePopup::OnInit()
{
    m_textInput = Bind<InputField>("TextInput");
    // Submitting from the keyboard takes the same path as a tap on the button, so both go through
    // the checks in Send.
    m_textInput->OnSubmit.Subscribe(this, [this] { OnClick("SendButton"); });
}

void TeamsChatSendMessagePopup::OnShow(const Params&)
{
    m_textInput->Focus();
}

void TeamsChatSendMessagePopup::OnButtonClicked(const std::string& name)
{
    if (name == "CloseButton")
        Close(true);
    else if (name == "SendButton")
        Send();
}

void TeamsChatSendMessagePopup::Send()
{
    const std::string text = m_textInput->text();
    // A blank message is nothing to post, as in the chat itself.
    if (IsBlank(text))
        return;
    if (!Censorship::instance().IsValidText(text, false, true, true))
        return ShowInappropriate();
    BusyOverlay::instance().Show(*this);
    TeamsManager::instance().TeamChatPost({this, &TeamsChatSendMessagePopup::OnPosted}, text);
}

void TeamsChatSendMessagePopup::OnPosted(int code)
{
    BusyOverlay::instance().Hide();
    // The server can refuse a text that passed the local check; the player sees the same toast for
    // both. Neither failure closes the popup, so the message can be changed and sent again.
    if (code == CODE_REFUSED_TEXT)
        return ShowInappropriate();
    if (code != CODE_POSTED)
        return TeamsMessages::ShowOops();
    TeamActivity::OfMyTeam("chat").Report();
    Close(false, {{"text", m_textInput->text()}});
}

void TeamsChatSendMessagePopup::ShowInappropriate()
{
    PlayToast(*Bind("InappropriateMessage"));
}

// Removing

void TeamsSureRemoveMessagePopup::OnShow(const Params& params)
{
    if (!params.empty())
        m_reqIdToRemove = params.Get<int>("req_id", 0);
}

void TeamsSureRemoveMessagePopup::OnButtonClicked(const std::string& name)
{
    if (name == "NoButton" || name == "CloseButton")
        return Close(true);
    if (name != "YesButton")
        return;
    // 0 means that no id was given: nothing is removed, yet the popup still closes confirmed.
    if (m_reqIdToRemove != 0)
        TeamsManager::RemoveChatMessage(m_reqIdToRemove);
    Close(false);
}

} // namespace rummage
