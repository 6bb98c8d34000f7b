/*
 * Closes with the index of the toggle that the user turns on, from the list that the template's
 * key selects. The key must be read before OnBind, which uses it to pick the row of toggles to
 * bind. OnShow sets those toggles from the parameters and starts listening to them, and OnHide
 * stops.
 */
#include "tools/leveleditor/popups/LevelEditorOptionPopup.h"

#include "engine/core/Log.h"
#include "engine/templates/Properties.h"
#include "engine/ui/controls/Toggle.h"

#include <algorithm>
#include <array>

namespace rummage {
namespace {

struct Options {
    std::string_view key;
    std::vector<std::string_view> toggles;
};

// The order of names within a row matters, for a toggle's place is its value: under "platform",
// AllToggle is 0 and iOSToggle is 2. Moving a name changes the number that it hands back.
const std::array<Options, 5>& Table()
{
    static const std::array<Options, 5> TABLE = {{
        {"container",
            {"NoneToggle", "SmallChestToggle", "Box1Toggle", "Box2Toggle", "Box3Toggle", "Box4Toggle", "Box5Toggle"}},
        {"modifier", {"NoneToggle", "EliminatorToggle", "SpammerToggle"}},
        {"platform", {"AllToggle", "AndroidToggle", "iOSToggle"}},
        {"source",
            {"AllToggle", "CPIToggle", "CPEToggle", "CPBToggle", "NETToggle", "ROIToggle", "ORGToggle", "TORToggle",
                "PAYToggle"}},
        {"skill", {"AllToggle", "Group1Toggle", "Group2Toggle", "Group3Toggle", "Group4Toggle", "Group5Toggle"}},
    }};
    return TABLE;
}

} // namespace

void LevelEditorOptionPopup::ReadProperties(Properties& properties)
{
    LevelEditorPopup::ReadProperties(properties);
    properties.Read("key", m_key);
}

void LevelEditorOptionPopup::OnBind()
{
    const auto options = std::ranges::find(Table(), std::string_view(m_key), &Options::key);
    // An unknown key leaves the list of toggles empty, so the loops in the other methods do
    // nothing.
    if (options == Table().end()) {
        Log::Error("[LevelEditor] No options for \"{}\"", m_key);
        return;
    }
    const Ref<Object> group = Bind("Toggles");
    for (const std::string_view name : options->toggles)
        m_toggles.push_back(Bind<Toggle>(fmt::format("Toggles/{}", name)));
}

void LevelEditorOptionPopup::OnShow(const Params& params)
{
    // Every default is the first value.
    m_value = params.Get<int>(m_key, 0);
    const auto filter = params.Get<std::vector<int>>("filter");
    for (size_t i = 0; i < m_toggles.size(); ++i) {
        Toggle& toggle = *m_toggles[i];
        toggle.SetWithoutNotify(static_cast<int>(i) == m_value);
        // A filtered toggle is hidden but keeps its index, so the values of the others do not
        // shift.
        toggle.setActive(std::ranges::find(filter, static_cast<int>(i)) == filter.end());
        toggle.OnValueChanged.Subscribe(this, &LevelEditorOptionPopup::OnToggleChanged);
    }
}

void LevelEditorOptionPopup::OnHide()
{
    for (const auto& toggle : m_toggles) {
        if (toggle)
            toggle->OnValueChanged.Unsubscribe(this);
    }
}

void LevelEditorOptionPopup::OnToggleChanged()
{
    for (size_t i = 0; i < m_toggles.size(); ++i) {
        // The old toggle may still be on when this runs, so the opening value is passed over: with
        // m_value 2 and toggle 4 turned on, index 2 is skipped and the popup closes with 4.
        if (m_toggles[i]->isActive() && m_toggles[i]->isOn() && static_cast<int>(i) != m_value) {
            Close(false, {{m_key, static_cast<int>(i)}});
            return;
        }
    }
}

} // namespace rummage
