// Keeps the label on its object filled with the text of one string id, through every change of language.
// A template gets one by writing <Text string="id"/>.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace rummage {

class Text;

class TextLocalization : public Component {
public:
    /// Shows the text at once. The empty id leaves the label to its caller.
    void setStringID(std::string id);

    /// An id that has no text leaves the label as it is.
    void Refresh();

    /// Empty when the label is left to its caller.
    const std::string& stringID() const { return m_stringID; }

private:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::string m_stringID;
    bool m_refreshOnUpdate = false;
    Ref<Text> m_label;
};

/// Every label reads tags, so one class serves plain and rich text.
using RichTextLocalization = TextLocalization;

} // namespace rummage
