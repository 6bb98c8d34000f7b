/*
 * Takes a code from the field or from the popup's parameters and redeems it. The button, the
 * keyboard's submit and the "redeem" parameter all end in Redeem, which tries the text as a debug
 * unlock code first and as a compensation code second. It then closes this popup and shows the
 * outcome in another.
 */
#include "features/services/support/UserSupportInputPopup.h"

#include "analytics/DebugUnlock.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "engine/ui/controls/InputField.h"
#include "features/services/support/CompensationRedeemer.h"

namespace rummage {
namespace {

using Result = CompensationRedeemer::Result;

/// Room for a code typed in groups with dashes and blanks.
constexpr int CHARACTER_LIMIT = 32;

std::string_view FeedbackText(Result result)
{
    // INVALID leaves the switch for the text below, so the function has a result on every path.
    // With no default case, a compiler can warn of a new Result that has no text.
    switch (result) {
    case Result::REDEEMED: return "userSupportFeedbackPopupTextSuccess";
    case Result::USED: return "userSupportFeedbackPopupTextUsed";
    case Result::UNAVAILABLE: return "userSupportFeedbackPopupTextUnavailable";
    case Result::INVALID: break;
    }
    return "userSupportFeedbackPopupTextInvalid";
}

void ShowFeedback(Result result)
{
    const bool success = result == Result::REDEEMED;
    PopupManager::instance().Show("userSupportFeedback", {},
        {{"title",
             StringManager::GetString(
                 success ? "userSupportFeedbackPopupTitleSuccess" : "userSupportFeedbackPopupTitleFailure")},
            {"body", StringManager::GetString(FeedbackText(result))}, {"icon", success ? "emoji:🎁" : "emoji:🤔"}});
}

} // namespace

void UserSupportInputPopup::OnInit()
{
    m_input = Bind<InputField>("CodeInput");
    m_input->setCharacterLimit(CHARACTER_LIMIT);
    m_input->OnSubmit.Subscribe(this, [this](const std::string&) { Redeem(); });
}

void UserSupportInputPopup::OnShow(const Params& params)
{
    // Back from under a message, the field keeps what the player typed, and a code is redeemed once.
    if (isReturning())
        return;
    m_input->setText(params.Get<std::string>("code"));
    // Only noted here; the first OnUpdate clears the flag as it redeems, so it happens once per
    // request.
    m_isRedeemDue = params.Get<bool>("redeem");
}

void UserSupportInputPopup::OnUpdate()
{
    // A popup closes only once it is up.
    if (std::exchange(m_isRedeemDue, false))
        return Redeem();
    ClickOnBackKey();
}

void UserSupportInputPopup::OnButtonClicked(const std::string& button)
{
    if (button == "RedeemButton")
        Redeem();
    else if (button == "CloseButton")
        Close(true);
}

void UserSupportInputPopup::Redeem()
{
    const std::string text = m_input->text();
    // Must come first: Redeem of a compensation code would answer INVALID to an unlock code.
    if (DebugUnlock::SubmitUnlockCode(text)) {
        Close(true);
        return ShowFeedback(Result::REDEEMED);
    }
    const Result result = CompensationRedeemer::Redeem(text);
    // Passes true when nothing was redeemed, the same value as the close button gives. This popup
    // is closed before the feedback is shown.
    Close(result != Result::REDEEMED);
    ShowFeedback(result);
}

} // namespace rummage
