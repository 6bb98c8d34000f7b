/*
 * Keeps three sliders, their fields and a swatch in line with one colour that the callbacks read
 * and write. Refresh carries the colour from the getter to the widgets. A slid or typed change
 * goes the other way through OnSlid, which reads all three sliders and calls the setter once.
 */
#include "tools/debugmenu/controls/DebugColorControl.h"

#include "engine/graphics/Text.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"

#include <algorithm>
#include <cmath>

namespace rummage {
namespace {

constexpr const char* CHANNEL_NAMES[] = {"Red", "Green", "Blue"};
constexpr float CHANNEL_MAX = 255;

uint8_t Byte(float value)
{
    // Under the default rounding mode a half goes to the even number, so 2.5 gives 2 and 3.5 gives
    // 4; the clamp then keeps the cast within a byte.
    return static_cast<uint8_t>(std::clamp(std::nearbyint(value), 0.f, CHANNEL_MAX));
}

} // namespace

DebugColorControl& DebugColorControl::Create(
    Object& parent, const std::string& title, GetValue getValue, SetValue setValue, bool isTop, bool isBottom)
{
    auto& row = Make<DebugColorControl>(parent, "DebugColorControl", title);
    row.m_getValue = std::move(getValue);
    row.m_setValue = std::move(setValue);
    row.Bind<Text>("TitleText")->setText(title);
    row.m_swatch = row.Bind<Graphic>("ColorImage");
    for (size_t i = 0; i < row.m_channels.size(); ++i) {
        Channel& channel = row.m_channels[i];
        channel.slider = row.Bind<Slider>(std::string(CHANNEL_NAMES[i]) + "Slider");
        channel.field = row.Bind<InputField>(std::string(CHANNEL_NAMES[i]) + "InputField");
        channel.slider->OnValueChanged.Subscribe(&row, [&row](float) { row.OnSlid(); });
        // The handler holds a reference into m_channels, which stays good because the array is a
        // member of the row and never grows.
        channel.field->OnEndEdit.Subscribe(
            &row, [&row, &channel](const std::string& text) { row.OnTyped(channel, text); });
    }
    row.SetCorners(isTop, isBottom);
    row.Refresh();
    return row;
}

void DebugColorControl::Refresh()
{
    const Rgba32 color = m_getValue();
    const uint8_t parts[] = {color.red, color.green, color.blue};
    for (size_t i = 0; i < m_channels.size(); ++i) {
        // Written without notifying, or showing a value would run OnSlid and store it again.
        m_channels[i].slider->SetValueWithoutNotify(parts[i]);
        m_channels[i].field->SetTextWithoutNotify(std::to_string(parts[i]));
    }
    ShowSwatch(color);
}

void DebugColorControl::OnSlid()
{
    uint8_t parts[3];
    for (size_t i = 0; i < m_channels.size(); ++i) {
        parts[i] = Byte(m_channels[i].slider->value());
        m_channels[i].field->SetTextWithoutNotify(std::to_string(parts[i]));
    }
    const Rgba32 color{parts[0], parts[1], parts[2], 255};
    m_setValue(color);
    ShowSwatch(color);
}

void DebugColorControl::OnTyped(Channel& channel, const std::string& text)
{
    const auto typed = ParseInteger(text);
    if (!typed)
        return;
    // A typed 300 moves the slider to 255, and OnSlid then writes "255" back into the field.
    channel.slider->SetValueWithoutNotify(static_cast<float>(std::clamp<int64_t>(*typed, 0, 255)));
    OnSlid();
}

void DebugColorControl::ShowSwatch(Rgba32 color)
{
    // Brings the channels from bytes to the range 0 to 1: 51 becomes 0.2.
    m_swatch->setColor(Color(color.red, color.green, color.blue, color.alpha) / CHANNEL_MAX);
}

} // namespace rummage
