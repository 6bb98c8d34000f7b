/*
 * Shows the parameters of one remote source as cards that can be searched, narrowed to warnings
 * and copied. CreateControls takes the data and the wording from the virtual source() and texts(),
 * and AddElement turns each parameter into an Element that holds its text and its controls. The
 * search and the switch both end in ApplyFilter, which shows or hides the cards. CopiedText then
 * reads that visibility back, so the cards themselves are the record of what passed the filter.
 */
#include "tools/debugmenu/pages/DebugRemoteParametersPopup.h"

#include "config/Config.h"
#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/values/Strings.h"
#include "segmentation/RemoteConfigManager.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSearchControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugToggleSwitchControl.h"

#include <fmt/core.h>

namespace rummage {
namespace {

constexpr std::string_view CONFIG_PREFIX = "config_";

const RemoteParameters& Empty()
{
    // Static because source() returns a reference, which must stay valid after the call.
    static const RemoteParameters NONE;
    return NONE;
}

} // namespace

std::string DebugRemoteParametersPopup::CleanValue(std::string_view text)
{
    // Line feeds become blanks before the runs are shortened, so they count towards them: a line
    // feed with four blanks of indent is five blanks here and comes out as two.
    std::string line = Replace(Replace(Trim(text), "\n", " "), "\t", " ");
    return Replace(line, "    ", " ");
}

bool DebugRemoteParametersPopup::IsWarning(std::string_view key)
{
    if (!key.starts_with(CONFIG_PREFIX))
        return false;
    // "config_game_speed" is looked up as "game.speed". A parameter without the prefix has already
    // been passed over, as it claims no configuration key.
    return !Config::instance().ContainsKey(Replace(key.substr(CONFIG_PREFIX.size()), "_", "."));
}

bool DebugRemoteParametersPopup::Element::visible() const
{
    return keyLabel->object().isActive() && valueLabel->object().isActive();
}

void DebugRemoteParametersPopup::Element::setVisible(bool visible) const
{
    keyLabel->object().setActive(visible);
    valueLabel->object().setActive(visible);
    // The spacer goes with its card, or hidden cards would leave their gaps in the list.
    spacer->setActive(visible);
}

void DebugRemoteParametersPopup::CreateControls(Object& parent)
{
    // The old elements refer to the controls of an earlier build, so they must go before new ones
    // are added.
    m_elements.clear();
    DebugSearchControl::Create(parent, [this](const std::string& text) {
        // ApplyFilter lowers the case of the keys but not of its text, so that is done here. The
        // text is kept because the switch below has to apply it again.
        m_filter = ToLower(text);
        ApplyFilter(m_filter);
    });
    DebugSpacerControl::Create(parent);
    DebugToggleSwitchControl::Create(
        parent, "Show Only Warnings", [this] { return m_showOnlyWarnings; },
        [this](bool isOn) {
            m_showOnlyWarnings = isOn;
            ApplyFilter(m_filter);
        },
        true);
    DebugButtonControl::Create(
        parent, "Copy to Clipboard",
        [this] {
            Application::setClipboard(CopiedText());
            ShowToast(texts().copied);
        },
        false, true);
    DebugSpacerControl::Create(parent);

    const Json& values = source().values;
    if (values.empty()) {
        DebugLabelControl::Create(parent, texts().missing, {.isTop = true, .isBottom = true});
        return;
    }
    // The format comes from texts() at run time, so fmt cannot check it while compiling; a
    // malformed one throws here.
    DebugHeaderControl::Create(parent, fmt::format(fmt::runtime(texts().header), values.size()));
    for (const auto& [key, value] : values.members())
        AddElement(parent, key, value);
    ApplyFilter("");
}

void DebugRemoteParametersPopup::AddElement(Object& parent, const std::string& key, const Json& value)
{
    // A string is taken without its JSON quotes, and other values are written out as JSON. The key
    // is stored without the warning mark, so neither the search nor the copy sees the colour tag.
    Element element{
        .key = key, .value = CleanValue(value.isString() ? value.asString() : value.Dump()), .warning = IsWarning(key)};
    const std::string mark = element.warning ? fmt::format("<color=#ff453a>{}</color> ", WARNING_ICON) : "";
    element.keyLabel = DebugLabelControl::Create(parent, mark + key, {.isTop = true, .richTitle = true});
    element.valueLabel = DebugLabelControl::Create(
        parent, element.value, {.style = DebugLabelControl::Style::CAPTION, .isBottom = true});
    element.spacer = DebugSpacerControl::Create(parent);
    m_elements.push_back(std::move(element));
}

void DebugRemoteParametersPopup::ApplyFilter(std::string_view text)
{
    for (const Element& element : m_elements) {
        if (element.warning)
            Log::Info("[DebugRemoteParametersPopup] {} names no configuration key", element.key);
        const bool matches = text.empty() || ToLower(element.key).find(text) != std::string::npos;
        element.setVisible(matches && (!m_showOnlyWarnings || element.warning));
    }
}

std::string DebugRemoteParametersPopup::CopiedText() const
{
    std::string text;
    for (const Element& element : m_elements) {
        if (element.visible())
            text += fmt::format("{}: {}\n", element.key, element.value);
    }
    return text;
}

const RemoteParameters& DebugRemoteDataPopup::source() const
{
    // The manager may not exist yet; the page then gets empty parameters and shows its text for
    // missing data.
    const RemoteConfigManager* manager = RemoteConfigManager::existing();
    return manager ? manager->engineRemoteConfigCachedGameParameters() : Empty();
}

DebugRemoteParametersPopup::Texts DebugRemoteDataPopup::texts() const
{
    return {"No Remote Data Defined", "{0} Remote Data Entries", "Warnings copied to clipboard"};
}

const RemoteParameters& DebugBrazeFeatureFlagsPopup::source() const
{
    const RemoteConfigManager* manager = RemoteConfigManager::existing();
    return manager ? manager->brazeFeatureFlagsCachedGameParameters() : Empty();
}

DebugRemoteParametersPopup::Texts DebugBrazeFeatureFlagsPopup::texts() const
{
    return {"No Braze Feature Flags Defined", "{0} Braze Feature Flags", "Braze Feature Flags copied to clipboard"};
}

} // namespace rummage
