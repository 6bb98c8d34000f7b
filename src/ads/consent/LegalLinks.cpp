/*
 * Rewrites the bare link tags of a text into coloured ones and turns a touch on a link into a
 * legal page for the player's country. Formatting runs at creation and after each change of the
 * text, so a text set later is coloured too.
 */
#include "ads/consent/LegalLinks.h"

#include "backend/Legal.h"
#include "base/Utils.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Properties.h"
#include "engine/ui/pointer/Input.h"
#include "engine/values/Strings.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSegmentation.h"

namespace rummage {

void LegalLinks::ReadProperties(Properties& properties)
{
    properties.Read("linkColor", m_linkColor);
    properties.Read("underline", m_underline);
}

void LegalLinks::OnCreate()
{
    m_text = object().Get<Text>();
    m_text->setRaycastTarget(true);
    m_text->OnTextChanged.Subscribe(this, &LegalLinks::FormatLinks);
    FormatLinks();
}

void LegalLinks::FormatLinks()
{
    // The text set below can come back here through OnTextChanged; the kept result ends that round
    // and keeps links from being wrapped twice.
    if (m_text->text() == m_formatted)
        return;
    const std::string opening = "<color=#" + Utils::ColorToHex(m_linkColor) + (m_underline ? "><u><link>" : "><link>");
    const char* closing = m_underline ? "</link></u></color>" : "</link></color>";
    m_formatted = Replace(Replace(m_text->text(), "<link>", opening), "</link>", closing);
    m_text->setText(m_formatted);
}

void LegalLinks::Update()
{
    const auto touches = Input::touches();
    if (touches.empty() || touches[0].phase != Touch::Phase::BEGAN || Input::ObjectAt(touches[0].position) != &object())
        return;
    if (const auto link = m_text->LinkAt(touches[0].position))
        Open(*link);
}

void LegalLinks::Open(int link) const
{
    const std::string& country = Profile::instance().segmentation().countryCode;
    // The opening keeps a literal "<link>", so the formatted text can be searched. First and last
    // position differ only from two links on; with one they are equal.
    const bool hasSeveral = m_formatted.find("<link>") != m_formatted.rfind("<link>");
    if (link == 0 && hasSeveral)
        Legal::OpenTermsOfService(country);
    else
        Legal::OpenPrivacyPolicy(country);
}

} // namespace rummage
