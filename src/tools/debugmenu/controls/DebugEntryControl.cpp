/*
 * Makes a row with a picture on a coloured square, a text and a click action, and looks the
 * picture up by its code point. Create takes the square's colour from a table indexed by the
 * enumeration, and the picture from a sorted table through IconPicture.
 */
#include "tools/debugmenu/controls/DebugEntryControl.h"

#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace rummage {
namespace {

// Indexed by DebugEntryControl::Color, from RED to GRAY, so the order must match the enumeration;
// a new member needs its colour at the same place, or the lookup in Create goes wrong.
constexpr rummage::Color ICON_BACKGROUND_COLORS[]
    = {Rgb(0xFF453A), Rgb(0xFF9F0A), Rgb(0xFFD60A), Rgb(0x32D74B), Rgb(0x66D4CF), Rgb(0x6AC4DC), Rgb(0x5AC8F5),
        Rgb(0x0A84FF), Rgb(0x5E5CE6), Rgb(0xBF5AF2), Rgb(0xFF375F), Rgb(0xAC8E68), Rgb(0x98989D)};
constexpr rummage::Color ICON_FOREGROUND = Rgb(0xFFFFFF);
constexpr rummage::Color GRAY_ICON_FOREGROUND = Rgb(0xD2D2D4);

struct Icon {
    char32_t codePoint;
    std::string_view picture;
};

/// The menu's icon set, sorted by code point.
constexpr Icon ICONS[] = {{0xF005, "⭐"}, {0xF007, "👤"}, {0xF00C, "✅"}, {0xF013, "⚙️"}, {0xF017, "🕒"}, {0xF02D, "📖"},
    {0xF030, "📷"}, {0xF03E, "🖼️"}, {0xF06D, "🔥"}, {0xF073, "📅"}, {0xF07A, "🛒"}, {0xF084, "🔑"}, {0xF091, "🏆"},
    {0xF0A6, "👆"}, {0xF0AD, "🔧"}, {0xF0C0, "👥"}, {0xF0C1, "🔗"}, {0xF0C3, "🧪"}, {0xF0DC, "↕️"},
    {0xF0E0, "✉️"}, {0xF0F3, "🔔"}, {0xF111, "⚪"}, {0xF118, "🙂"}, {0xF11E, "🏁"}, {0xF142, "🔘"}, {0xF155, "💲"},
    {0xF164, "👍"}, {0xF1BB, "🌲"}, {0xF1DA, "🕘"}, {0xF1E2, "💣"}, {0xF1FC, "🖌️"}, {0xF1FD, "🎂"}, {0xF207, "🚌"},
    {0xF21A, "🚢"}, {0xF233, "🗄️"}, {0xF234, "➕"}, {0xF247, "🧩"}, {0xF2DC, "❄️"}, {0xF35B, "⬆️"},
    {0xF382, "☁️"}, {0xF3FF, "🎫"}, {0xF441, "♟️"}, {0xF471, "🚩"}, {0xF4D6, "👋"}, {0xF4D9, "🤝"},
    {0xF508, "👔"}, {0xF517, "🍹"}, {0xF534, "♾️"}, {0xF53B, "💵"}, {0xF54E, "🏪"}, {0xF571, "🧾"},
    {0xF58D, "⛓️"}, {0xF641, "🚫"}, {0xF662, "🧱"}, {0xF674, "🎁"}, {0xF6F1, "🎄"}, {0xF6FC, "🔢"}, {0xF714, "🃏"},
    {0xF728, "🪅"}, {0xF79F, "🌸"}, {0xF83E, "📳"}};

} // namespace

std::string_view DebugEntryControl::IconPicture(char32_t icon)
{
    // The binary search relies on ICONS staying sorted. It finds the first entry not below `icon`:
    // 0xF006 lands on 0xF007, fails the equality test and gives the question mark. A code point
    // past the last entry gives the end, which is tested before it is read.
    const auto found = std::ranges::lower_bound(ICONS, icon, {}, &Icon::codePoint);
    return found != std::end(ICONS) && found->codePoint == icon ? found->picture : "❓";
}

DebugEntryControl& DebugEntryControl::Create(
    Object& parent, const std::string& text, char32_t icon, Color color, OnClick onClick, bool isTop, bool isBottom)
{
    auto& row = Make<DebugEntryControl>(parent, "DebugEntryControl", text);
    row.m_onClick = std::move(onClick);
    row.Bind<Text>("Text")->setText(text);
    const Ref<Text> glyph = row.Bind<Text>("Icon");
    glyph->setText(std::string(IconPicture(icon)));
    // Inside this class Color is the enumeration, while the two constants are rummage::Color
    // values.
    glyph->setColor(color == Color::GRAY ? GRAY_ICON_FOREGROUND : ICON_FOREGROUND);
    row.Bind<Graphic>("IconBackground")->setColor(ICON_BACKGROUND_COLORS[static_cast<int>(color)]);
    // `onClick` has been moved from by now, so the handler calls the row's own member.
    row.object().Get<Button>()->OnClick.Subscribe(&row, [&row] { row.m_onClick(); });
    row.SetCorners(isTop, isBottom);
    return row;
}

} // namespace rummage
