/*
 * Takes an address, checks it and hands it to the newsletter manager, whose answer comes back in
 * OnSubscribed. Two flags carry the state: waiting from the request to its answer, and subscribed
 * once an answer accepts. OnShow resets both, and a refusal leaves the form up for another try.
 */
#include "features/services/socialprompts/SubscribeEmailPopup.h"

#include "app/strings/StringManager.h"
#include "engine/graphics/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/values/Strings.h"
#include "features/services/socialprompts/NewsletterManager.h"

namespace rummage {
namespace {

/// The longest address that mail servers take.
constexpr int CHARACTER_LIMIT = 254;

} // namespace

void SubscribeEmailPopup::OnInit()
{
    m_input = Bind<InputField>("EmailInput");
    m_input->setCharacterLimit(CHARACTER_LIMIT);
    m_input->OnSubmit.Subscribe(this, [this](const std::string&) { Subscribe(); });
}

void SubscribeEmailPopup::OnShow(const Params&)
{
    m_isShowing = true;
    m_isWaiting = m_isSubscribed = false;
    m_input->setText("");
    Bind("Form")->setActive(true);
    ShowMessage("", "");
    NewsletterManager::instance().OnPopupShown();
}

// Closing while an answer is still awaited counts as a dismissal too, since only OnSubscribed sets
// m_isSubscribed.
void SubscribeEmailPopup::OnHide()
{
    // It is hidden once before it is first shown, too.
    if (std::exchange(m_isShowing, false) && !m_isSubscribed)
        NewsletterManager::instance().OnPopupDismissed();
}

void SubscribeEmailPopup::OnButtonClicked(const std::string& button)
{
    if (button == "SubscribeButton")
        Subscribe();
    else if (button == "CloseButton")
        Close(!m_isSubscribed);
}

void SubscribeEmailPopup::Subscribe()
{
    const std::string address(Trim(m_input->text()));
    // The keyboard's submit and the button both lead here, so a second press must not send another
    // request.
    if (m_isWaiting || m_isSubscribed)
        return;
    if (!NewsletterManager::IsValidEmail(address))
        return ShowMessage("ErrorText", "subscribeEmailInvalid");
    // Set before the call: if the answer came within it, setting the flag afterwards would leave
    // the popup waiting for good.
    m_isWaiting = true;
    ShowMessage("", "");
    NewsletterManager::instance().Subscribe(address, {this, &SubscribeEmailPopup::OnSubscribed});
}

void SubscribeEmailPopup::OnSubscribed(bool accepted)
{
    m_isWaiting = false;
    m_isSubscribed = accepted;
    Bind("Form")->setActive(!accepted);
    if (accepted)
        ShowMessage("ThanksText", "subscribeEmailThanks");
    else
        ShowMessage("ErrorText", "subscribeEmailFailed");
}

void SubscribeEmailPopup::ShowMessage(std::string_view name, std::string_view text)
{
    // Both labels are visited each time, so showing one hides the other, and an empty name hides
    // both.
    for (const std::string_view message : {"ErrorText", "ThanksText"}) {
        const auto label = Bind<Text>(message);
        label->object().setActive(message == name);
        if (message == name)
            label->setText(StringManager::GetString(text));
    }
}

} // namespace rummage
