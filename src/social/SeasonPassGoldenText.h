// A player's name label that turns golden for owners of the premium season pass: a golden copy of the label is laid
// over it, and the plain label stops drawing while the copy shows.
//
//     SeasonPassGoldenText::Dress(*Bind<Text>("NameText"), name, entry.season_pass);
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace rummage {

class Mask;
class Text;

class SeasonPassGoldenText final : public Component {
public:
    /// Gives the label a golden text, if it has none yet, and shows `name` on it, golden or plain.
    static SeasonPassGoldenText& Dress(Text& label, std::string name, bool golden);
    /// The same, with the words that the label shows.
    static SeasonPassGoldenText& Dress(Text& label, bool golden);
    /// Whether the local player's own name shows golden.
    static bool IsLocalPlayerGolden();

    bool golden() const { return m_golden; }
    void setGolden(bool golden);
    const std::string& text() const { return m_text; }
    void setText(std::string text);
    /// Writes the text into the label and into its golden copy.
    void RefreshText();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ApplyGoldenState();

    Ref<Text> m_textField;
    Ref<Text> m_textFieldClone;
    /// Keeps the copy's glow within the label's row, a little wider on the sides; switched off while plain.
    Ref<Mask> m_textFieldMask;
    std::string m_text;
    bool m_golden = false;
};

} // namespace rummage
