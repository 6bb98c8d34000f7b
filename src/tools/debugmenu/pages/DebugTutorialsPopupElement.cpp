/*
 * Builds a row from a prefab and links it to the profile. The switch mirrors whether the
 * tutorial's id is in the completed set and writes changes back, while the level button moves the
 * progress and then tells the page through the callback.
 */
#include "tools/debugmenu/pages/DebugTutorialsPopupElement.h"

#include "app/widgets/ToggleSwitch.h"
#include "base/Utils.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "profile/Profile.h"
#include "profile/core/ProfileTutorials.h"
#include "tools/debugmenu/pages/LevelJump.h"

#include <fmt/core.h>

namespace rummage {
namespace {

std::set<std::string>& Completed()
{
    return Profile::instance().tutorials().completed;
}

} // namespace

DebugTutorialsPopupElement& DebugTutorialsPopupElement::Create(
    Object& parent, const TutorialProperties& properties, ClickCallback callback, bool isTop, bool isBottom)
{
    const Ref<Object> object = Templates::Instantiate(PREFAB_PATH, parent);
    object->setName(properties.id);
    auto& row = object->Add<DebugTutorialsPopupElement>();
    // Set before `Refresh` below, which looks the tutorial up by its id; the same goes for
    // `m_toggle`, which it dereferences.
    row.m_properties = properties;
    row.m_clickCallback = std::move(callback);
    row.Bind<Text>("NameText")->setText(Utils::ToTitleCase(properties.id));
    row.Bind<Text>("LevelText")->setText(fmt::format("Level {0}", properties.level() + 1));
    row.m_toggle = row.Bind<ToggleSwitch>("Toggle");
    row.m_toggle->OnValueChanged.Subscribe(&row, &DebugTutorialsPopupElement::OnToggled);
    row.Bind<Button>("LevelButton")->OnClick.Subscribe(&row, &DebugTutorialsPopupElement::OnLevelClicked);
    row.SetCorners(isTop, isBottom);
    row.Refresh();
    return row;
}

void DebugTutorialsPopupElement::Refresh()
{
    m_toggle->Set(Completed().contains(m_properties.id));
}

void DebugTutorialsPopupElement::OnToggled(bool isOn)
{
    if (isOn)
        Completed().insert(m_properties.id);
    else
        Completed().erase(m_properties.id);
    Profile::Save();
}

void DebugTutorialsPopupElement::OnLevelClicked()
{
    // `JumpToLevel` saves nothing itself, hence the save after it. The callback runs last, when
    // the move is complete. With the default unlocks, the pinata party is not asked.
    JumpToLevel(m_properties.level());
    Profile::Save();
    m_clickCallback(*this);
}

} // namespace rummage
