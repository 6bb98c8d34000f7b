// Cuts the plain text of the label on its object with an ellipsis, so that it stays within a width.
// A template gets one by writing <Text maxTextWidth="500"/>.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace rummage {

class Text;

class TextWidthLimit : public Component {
public:
    /// In canvas units.
    float maxWidth() const { return m_maxWidth; }
    void setMaxWidth(float width);

    void Refresh();

private:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void LateUpdate() override;

    std::string Cut(std::string_view text) const;

    float m_maxWidth = 500;
    Ref<Text> m_text;
    /// The label's text as last seen or cut.
    std::string m_cachedString;
};

} // namespace rummage
