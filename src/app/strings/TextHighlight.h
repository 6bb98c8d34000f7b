// Colours the [bracketed] parts of every text given to the label on its object.
// A template gets one by writing <Text highlightColor="#FFEB04"/>.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace rummage {

class Text;

class TextHighlight : public Component {
public:
    /// `text` with colour tags in place of its brackets.
    static std::string GetString(std::string_view text, Color color);

    void Apply();

private:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Color m_highlightColor = Rgb(0xFFEB04);
    Ref<Text> m_text;
};

} // namespace rummage
