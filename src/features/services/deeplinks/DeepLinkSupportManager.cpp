/*
 * Cuts the support code out of a link, announces it and lets it be offered once; a new link
 * replaces the code and the shown flag.
 */
#include "features/services/deeplinks/DeepLinkSupportManager.h"

#include "backend/DeepLinkManager.h"

namespace rummage {
namespace {

constexpr std::string_view MARK = "support=";

} // namespace

void DeepLinkSupportManager::Init()
{
    ProcessLink(DeepLinkManager::instance().url());
    DeepLinkManager::OnLinkReceived.Subscribe(this, &DeepLinkSupportManager::ProcessLink);
    m_initialized = true;
}

bool DeepLinkSupportManager::HandlePopup()
{
    if (!IsGoingToShowPopup())
        return false;
    m_popupShown = true;
    return true;
}

void DeepLinkSupportManager::ProcessLink(const std::string& link)
{
    m_popupShown = false;
    m_code.clear();
    // The last mark wins, and everything after it is the code: "support=A&support=B" gives "B".
    const size_t found = link.rfind(MARK);
    if (found == std::string::npos)
        return;
    m_code = link.substr(found + MARK.size());
    OnSupportCodeReceived.Raise(m_code);
}

} // namespace rummage
