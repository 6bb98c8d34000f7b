// A colour of red, green and blue, each on a slider from 0 to 255 with a field beside it, and a swatch of the whole.
#pragma once

#include "tools/debugmenu/controls/DebugControl.h"

#include <array>
#include <cstdint>

namespace rummage {

class Graphic;
class InputField;
class Slider;

class DebugColorControl : public DebugControl {
public:
    /// Red, green, blue and alpha, 0 to 255 each.
    struct Rgba32 {
        uint8_t red = 0;
        uint8_t green = 0;
        uint8_t blue = 0;
        uint8_t alpha = 255;

        bool operator==(const Rgba32&) const = default;
    };
    using GetValue = std::function<Rgba32()>;
    using SetValue = std::function<void(Rgba32)>;

    static DebugColorControl& Create(Object& parent, const std::string& title, GetValue getValue, SetValue setValue,
        bool isTop = false, bool isBottom = false);

    void Refresh() override;

private:
    struct Channel {
        Ref<Slider> slider;
        Ref<InputField> field;
    };

    /// The sliders' colour, opaque, is stored.
    void OnSlid();
    void OnTyped(Channel& channel, const std::string& text);
    void ShowSwatch(Rgba32 color);

    GetValue m_getValue;
    SetValue m_setValue;
    /// Red, green and blue.
    std::array<Channel, 3> m_channels;
    Ref<Graphic> m_swatch;
};

} // namespace rummage
