/*
 * Takes a name from the input field to the server and, once it is accepted, into the profile.
 * Confirm, reached by the button or by submitting the field, checks the length and the wording
 * locally, then shows the busy overlay and sends the request; OnAnswered deals with the reply.
 * Refusals from either side end in Refuse, which leaves the popup open with a message that the
 * next edit clears.
 */
#include "social/NicknamePopup.h"

#include "app/windows/transitions/BusyOverlay.h"
#include "backend/server/ServerManager.h"
#include "engine/graphics/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/values/Checked.h"
#include "engine/values/Strings.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/events/ProfileTournaments.h"
#include "social/Censorship.h"

namespace rummage {
namespace {

// The account's nickname comes first; the star tournament's fills in when the account has none.
std::string CurrentNickname()
{
    const std::string& nickname = Profile::instance().server().nickname;
    return ServerManager::IsNullEmptyOrNullText(nickname) ? Profile::instance().starTournament().nickname : nickname;
}

} // namespace

void NicknamePopup::OnInit()
{
    m_closeButton = Bind("CloseButton");
    m_input = Bind<InputField>("NicknameInput");
    m_input->setCharacterLimit(MAX_LENGTH);
    m_input->OnValueChanged.Subscribe(this, [this](const std::string&) { Bind<Text>("ErrorText")->setText(""); });
    m_input->OnSubmit.Subscribe(this, [this](const std::string&) { Confirm(); });
}

void NicknamePopup::OnShow(const Params& params)
{
    // Back from under a message, the field keeps what the player typed.
    if (isReturning())
        return;
    const bool isMandatory = params.Get<bool>("clearNameTextfield");
    m_input->setText(isMandatory ? "" : CurrentNickname());
    m_closeButton->setActive(!isMandatory);
}

void NicknamePopup::OnUpdate()
{
    // While the overlay shows, a request may be pending, and the back key must not act on the
    // popup under it.
    if (!BusyOverlay::instance().showing())
        ClickOnBackKey();
}

void NicknamePopup::OnButtonClicked(const std::string& name)
{
    if (name == "ConfirmButton") {
        Confirm();
    } else if (name == "ClearButton") {
        m_input->setText("");
        m_input->Focus();
    } else if (name == "CloseButton" && m_closeButton->isActive()) {
        // A close that arrives by name counts only while the button is active, so a popup that
        // demands a name stays open.
        Close(true);
    }
}

void NicknamePopup::Confirm()
{
    const std::string nickname(Trim(m_input->text()));
    // The length is taken after trimming, so " Al " counts 2 and is refused. The upper limit is
    // set on the input field in OnInit, not tested here.
    if (Utf8::Length(nickname) < MIN_LENGTH)
        return Refuse("nicknamePopupTooShort");
    if (!Censorship::instance().IsValidText(nickname, true, false, false))
        return Refuse("nicknamePopupInappropriate");

    // The server manager owns the request, so that the spinner goes even if this popup has gone first.
    BusyOverlay::instance().Show(*this);
    ServerManager& server = ServerManager::instance();
    server.UpdateNickName(nickname, &server, [popup = Ref<NicknamePopup>(this), nickname](int code) {
        BusyOverlay::instance().Hide();
        if (popup)
            popup->OnAnswered(nickname, code);
    });
}

// A name that the server finds inappropriate leaves the close button as it was, so a mandatory
// popup still asks for another. After any other failure the button comes back, so that the player
// is not locked in.
void NicknamePopup::OnAnswered(const std::string& nickname, int code)
{
    if (code == ResultCode::NICKNAME_INAPPROPRIATE_TXT)
        return Refuse("nicknamePopupInappropriate");
    if (!ResultCode::IsSuccess(code)) {
        m_closeButton->setActive(true);
        return Refuse("nicknamePopupOffline");
    }
    ProfileServer& account = Profile::instance().server();
    // The exchange stores the new name and hands back the old one: "Ana" over "Ana" is not
    // counted, "Ana" over an empty name is.
    if (std::exchange(account.nickname, nickname) != nickname)
        CountOne(account.totalNicknameChanges);
    account.isNameSetManual = true;
    // Saved before the close, so that whoever acts on the close finds the name in the profile.
    Profile::Save();
    Close(false);
}

void NicknamePopup::Refuse(std::string_view reasonID)
{
    Bind<Text>("ErrorText")->setText(StringManager::GetString(reasonID));
}

} // namespace rummage
