/*
 * Runs the controls that both team forms have in common, finding them by name under the form's
 * root. Button clicks and typed text end in SetLevel, which limits the number and writes it back
 * to the input. The input's text is the only store of the level, while the type is kept in a flag.
 */
#include "features/teams/panel/TeamForm.h"

#include "features/teams/Toast.h"

#include "app/strings/StringManager.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/InputField.h"
#include "engine/values/Strings.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "social/Censorship.h"
#include "social/TeamBadgeElement.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr int LEVEL_STEP = 10;

// The highest level that a team may require: a savedLevel of 41 gives 42.
int PlayerLevel()
{
    return Profile::instance().progress().savedLevel + 1;
}

} // namespace

TeamForm::TeamForm(Object& root, std::string prefix, std::string_view levelInput, std::string_view levelToast,
    std::string_view typeToast)
    : m_root(&root), m_prefix(std::move(prefix))
{
    m_levelInput = root.Find(levelInput)->Get<InputField>();
    m_levelToast = root.Find(levelToast);
    m_typeToast = root.Find(typeToast);
    m_badge = root.GetInChildren<TeamBadgeElement>();
    m_badge->Init(0, 0);
    m_levelInput->setText("0");
}

void TeamForm::SetPrivate(bool isPrivate)
{
    m_isPrivate = isPrivate;
    m_root->Find("OpenText")->setActive(!isPrivate);
    m_root->Find("PrivateText")->setActive(isPrivate);
}

void TeamForm::ToggleType()
{
    SetPrivate(!m_isPrivate);
    m_typeToast->Find("ToastText")
        ->Get<Text>()
        ->setText(StringManager::GetString(m_isPrivate ? "teamsCreatePrivateToastText" : "teamsCreateOpenToastText"));
    PlayToast(*m_typeToast);
}

bool TeamForm::OnButtonClicked(const std::string& name)
{
    if (name == m_prefix + "ButtonTeamTypeLeft" || name == m_prefix + "ButtonTeamTypeRight") {
        ToggleType();
        return true;
    }
    const bool isDown = name == m_prefix + "ButtonRequiredLevelLeft";
    if (!isDown && name != m_prefix + "ButtonRequiredLevelRight")
        return false;
    // Text that does not read as a number leaves the input alone, but the click still counts as
    // handled.
    if (const std::optional<int> level = ParseInt(m_levelInput->text()))
        SetLevel(*level + (isDown ? -LEVEL_STEP : LEVEL_STEP));
    return true;
}

void TeamForm::OnLevelEdited(const std::string& text)
{
    SetLevel(ParseInt(text).value_or(0));
}

void TeamForm::SetLevel(int level)
{
    // Only a level that is too high gets a toast. For a player at 42, a step up from 40 asks for
    // 50, plays it and writes 42; a step down from 5 asks for -5 and quietly writes 0.
    if (level > PlayerLevel())
        PlayToast(*m_levelToast);
    m_levelInput->SetTextWithoutNotify(std::to_string(std::clamp(level, 0, PlayerLevel())));
}

int TeamForm::requiredLevel() const
{
    // No limits are applied here, so a level written straight to the input comes back as it is.
    return ParseInt(m_levelInput->text()).value_or(0);
}

bool TeamForm::CheckDescription(const std::string& text) const
{
    if (Censorship::instance().IsValidText(text, true, true, false))
        return true;
    PlayToast(*m_root->Find("DescriptionInappropriateMessage"));
    return false;
}

} // namespace rummage
