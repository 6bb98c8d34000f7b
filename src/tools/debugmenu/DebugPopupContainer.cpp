#include "tools/debugmenu/DebugPopupContainer.h"

#include "engine/graphics/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/pointer/Input.h"
#include "tools/debugmenu/DebugMainPopup.h"

namespace rummage {
void DebugPopupContainer::OnInit()
{
    m_title = Bind<Text>("TitleText");
    m_backButton = Bind("BackButton");
    m_contentContainer = Bind("Content");
    m_toast = Bind("Toast");
    m_toastText = Bind<Text>("ToastText");
    m_toast->setActive(false);
}

void DebugPopupContainer::OnShow(const Params& params)
{
    // Shown again without a page, once a popup opened over it has closed: the entry page that it hosted comes back,
    // where the root of the menu would stand inside the entry's window.
    const DebugPage covered = std::exchange(m_coveredEntry, nullptr);
    m_content = params.Get<DebugPage>("content");
    if (!m_content)
        m_content = covered;
    if (!m_content)
        m_content = std::make_shared<DebugMainPopup>();
    m_title->setText(m_content->title());
    m_backButton->setActive(m_content->showBackButton());
    m_content->Show(*m_contentContainer, {this, &DebugPopupContainer::ShowToast},
        {this, [this](bool canceled, const Params& result) { Close(canceled, result); }});
    // Each page starts at its top, wherever the window's last page was scrolled to.
    if (ScrollView* scroll = m_contentContainer->GetInParents<ScrollView>())
        scroll->setOffset(Vec2(0));
}

void DebugPopupContainer::OnHide()
{
    if (!m_content)
        return;
    m_content->Hide();
    // The root is built afresh at every showing; only an entry page is kept for a return.
    if (m_content->showBackButton())
        m_coveredEntry = m_content;
    // The rows go at the end of the frame; until then none of them may reach the page that is dropped here.
    for (Object* row : m_contentContainer->children()) {
        row->setActive(false);
        row->Destroy();
    }
    m_content.reset();
    m_toast->setActive(false);
}

void DebugPopupContainer::OnUpdate()
{
    m_content->Update();
    if (Input::TakeBack())
        OnButtonClicked("BackButton");
}

void DebugPopupContainer::OnButtonClicked(const std::string& name)
{
    if (m_content && m_content->OnButtonClicked(name))
        return;
    if (name == "BackButton")
        Close(false);
    else if (name == "CloseButton")
        Close(true);
}

void DebugPopupContainer::ShowToast(const std::string& message)
{
    m_toastText->setText(message);
    m_toast->setActive(false);
    m_toast->setActive(true);
}

} // namespace rummage
