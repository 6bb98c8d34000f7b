/*
 * Ties sliders and switches to configuration keys. Reads and Writes turn a key into the getter and
 * the setter of a control, so the page holds no values of its own and a change goes straight into
 * Config.
 */
#include "tools/debugmenu/pages/DebugPrototypingPopup.h"

#include "config/Config.h"
#include "tools/debugmenu/controls/DebugFloatSliderControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugIntSliderControl.h"
#include "tools/debugmenu/controls/DebugToggleSwitchControl.h"

namespace rummage {
namespace {

struct FloatKey {
    const char* title;
    const char* key;
    DebugFloatSliderControl::Range range;
};

constexpr FloatKey RADIUS = {"Touch Radius", "game.selectionAssist.sphereCastRadius", {0.01f, 1}};
constexpr FloatKey ASSIST_RADII[] = {
    {"Assist Radius", "game.selectionAssist.assistCastRadius", {0.01f, 0.1f}},
    {"Assist Radius (Braze)", "game.selectionAssist.assistCastRadiusBraze", {0.01f, 1.1f}},
};

template <class T>
std::function<T()> Reads(const char* key)
{
    // Captures the pointer, not the text, so the key must outlive the control; the string literals
    // used here do.
    return [key] { return Config::instance().GetValue<T>(key); };
}

template <class T>
std::function<void(T)> Writes(const char* key)
{
    // T decides the type that is stored, so a row must use the same one here as in Reads.
    return [key](T value) { Config::instance().SetValue(key, value); };
}

void FloatRow(Object& parent, const FloatKey& row, bool isBottom)
{
    DebugFloatSliderControl::Create(
        parent, row.title, Reads<float>(row.key), Writes<float>(row.key), row.range, false, isBottom);
}

} // namespace

void DebugPrototypingPopup::CreateControls(Object& parent)
{
    constexpr const char* ENABLED = "game.selectionAssist.enabled";
    constexpr const char* COUNT = "game.selectionAssist.assistCastCount";
    DebugHeaderControl::Create(parent, "Selection Assist");
    // The switch opens the card and the last FloatRow closes it, so a new row belongs between
    // them.
    DebugToggleSwitchControl::Create(parent, "Enabled", Reads<bool>(ENABLED), Writes<bool>(ENABLED), true);
    FloatRow(parent, RADIUS, false);
    DebugIntSliderControl::Create(parent, "Assist Count", Reads<int>(COUNT), Writes<int>(COUNT), {1, 24, 1});
    FloatRow(parent, ASSIST_RADII[0], false);
    FloatRow(parent, ASSIST_RADII[1], true);
}

} // namespace rummage
