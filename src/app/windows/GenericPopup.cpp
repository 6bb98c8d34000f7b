/*
 * Fills the template's parts from the parameters in OnShow, and turns buttons and keys into a
 * close. The parameters are kept and handed back as the result, so the callback can read what the
 * opener passed in.
 */
#include "app/windows/GenericPopup.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/pointer/Input.h"

namespace rummage {
namespace {

/// A template may leave out any part, and may draw one text with several labels.
void ShowText(const Ref<Object>& part, const std::string& text, bool isShown)
{
    if (!part)
        return;
    part->setActive(isShown);
    for (TextGraphic* label : part->GetAllInChildren<TextGraphic>())
        label->setText(text);
}

void ShowButton(const Ref<Object>& button, const Params& params, std::string_view key)
{
    const auto text = params.Get<std::string>(key);
    // A missing key leaves the button as it is, while a key with an empty text hides it.
    if (params.Has(key))
        ShowText(button, text, !text.empty());
}

} // namespace

void GenericPopup::OnInit()
{
    m_title = Find("Title");
    m_titleNoBody = Find("TitleNoBody");
    m_body = Find("Body") ? Find("Body") : Find("InfoText");
    m_confirmButton = Find("ConfirmButton");
    m_cancelButton = Find("CancelButton");
    m_closeButton = Find("CloseButton");
}

void GenericPopup::OnShow(const Params& params)
{
    m_params = params;
    // The body is read only when there is a title; without one, the message parts stay untouched.
    if (const auto title = params.Get<std::string>("title"); !title.empty())
        ShowMessage(title, params.Get<std::string>("body"));
    ShowButton(m_confirmButton, params, "confirm");
    ShowButton(m_cancelButton, params, "cancel");
}

void GenericPopup::ShowMessage(const std::string& title, const std::string& body)
{
    // A title with a body goes to Title; a title alone goes to TitleNoBody, and the other two
    // parts are hidden.
    ShowText(m_title, title, !body.empty());
    ShowText(m_body, body, !body.empty());
    ShowText(m_titleNoBody, title, body.empty());
}

void GenericPopup::OnUpdate()
{
    // The close button is tested first, so a popup without one does not take the back step.
    if (m_closeButton && Input::TakeBack())
        OnClick("CloseButton");
    else if (Input::isEnterPressed())
        OnClick("ConfirmButton");
}

void GenericPopup::OnButtonClicked(const std::string& name)
{
    const bool canceled = name == "CloseButton" || name == "CancelButton";
    // A touch on the background arrives as "CloseButton" even if the template has no such button.
    // A popup with neither a close nor a cancel button ignores it and waits for another button,
    // which closes it as not canceled.
    if (!canceled || m_closeButton || m_cancelButton)
        Close(canceled, m_params);
}

} // namespace rummage
