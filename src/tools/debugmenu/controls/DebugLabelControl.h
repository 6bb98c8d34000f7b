// A title and a value, fixed or read once a frame. A long press copies the value, or the title when there is none.
#pragma once

#include "engine/values/DateTime.h"
#include "tools/debugmenu/controls/DebugControl.h"

namespace rummage {

class Text;

class DebugLabelControl : public DebugControl {
public:
    enum class Style { NORMAL, CAPTION };
    using GetValue = std::function<std::string()>;

    /// In layout units: a wider title is held to this, and the value takes what is left of the row.
    static constexpr float MAXIMUM_TITLE_WIDTH = 520;
    static constexpr float CONTENT_WIDTH = 680;
    static constexpr float TITLE_VALUE_SPACING = 60;

    struct Options {
        std::string text;
        GetValue getValue;
        Style style = Style::NORMAL;
        bool isTop = false;
        bool isBottom = false;
        /// Whether the title's colour tags are read.
        bool richTitle = false;
    };

    static DebugLabelControl& Create(Object& parent, const std::string& title, Options options);
    static DebugLabelControl& Create(
        Object& parent, const std::string& title, GetValue getValue, bool isTop = false, bool isBottom = false);

    /// "-" for the unset date, else "yyyy-MM-dd, HH:mm".
    static std::string FormatDate(DateTime date);

    void Refresh() override;

private:
    void Init(const std::string& title, Options options);
    void FitWidths();
    void Update() override { Refresh(); }
    void Copy();

    std::string m_title;
    std::string m_text;
    GetValue m_getValue;
    Ref<Text> m_titleText;
    Ref<Text> m_value;
};

} // namespace rummage
