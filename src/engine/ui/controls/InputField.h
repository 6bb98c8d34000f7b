// One line of text that the player types. A tap gives it the focus; a tap elsewhere, enter or back ends the editing.
// It shows its text in the child "Text", and the child "Placeholder" while there is none.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace rummage {

class TextGraphic;

class InputField final : public PointerHandler {
public:
    enum class Content { TEXT, INTEGER, DECIMAL };

    Event<const std::string&> OnValueChanged;
    /// It lost the focus, for whatever reason.
    Event<const std::string&> OnEndEdit;
    /// Enter was pressed; OnEndEdit has just been raised.
    Event<const std::string&> OnSubmit;

    const std::string& text() const { return m_text; }
    /// Cut to the character limit.
    void setText(std::string text);
    void SetTextWithoutNotify(std::string text);
    /// In characters, not bytes; 0 is no limit.
    void setCharacterLimit(int limit) { m_characterLimit = limit; }

    static InputField* focused();
    bool isFocused() const { return focused() == this; }
    void Focus();
    void Blur();
    static void BlurUnlessAt(Vec2 point);

    /// Adds those of the typed characters that its kind of content allows.
    void Append(std::string_view typed);
    void EraseLast();
    void Submit();

private:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void OnDisable() override { Blur(); }
    void OnPointerClick(const Pointer&) override { Focus(); }

    bool Accepts(const std::string& text, char next) const;
    void Show();

    std::string m_text;
    Content m_content = Content::TEXT;
    int m_characterLimit = 0;
    Ref<TextGraphic> m_label;
    Ref<Object> m_placeholder;
};

} // namespace rummage
