// Opens the legal pages when a link of the text on its object is touched, and colours those links.
// Of two links the first is the terms of service; a single one is the privacy policy.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class Text;

class LegalLinks : public Component {
private:
    /// `linkColor`, and `underline` to draw a line under each link.
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void Update() override;

    void FormatLinks();
    void Open(int link) const;

    Ref<Text> m_text;
    Color m_linkColor{1};
    bool m_underline = false;
    std::string m_formatted;
};

} // namespace rummage
