/*
 * Fills the child widgets that both mission cards share. The order of calls matters: BindChildren
 * finds the widgets, RefreshStaticUI stores the mission and writes its fixed parts, and
 * SetProgress then reads the stored goal for its text.
 */
#include "features/passes/missions/SeasonPassMissionView.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Graphic.h"
#include "features/passes/missions/SeasonPassMissionKinds.h"
#include "features/passes/missions/SeasonPassMissionsManager.h"

#include <fmt/core.h>

namespace rummage {

void SeasonPassMissionView::BindChildren()
{
    // Sets the flag and tests its old value in one step, so repeated calls return early and keep
    // the first bindings.
    if (std::exchange(m_isBound, true))
        return;
    m_icon = Bind<Image>("MissionIcon");
    m_fill = Bind<Graphic>("ProgressFill");
    m_progressText = Bind<Text>("ProgressText");
    m_description = Bind<Text>("MissionTextContainer");
    m_objective = Bind("ObjectiveIcon");
    m_amountText = Bind<Text>("AmountText");
    m_checkmark = Bind("CheckmarkIcon");
}

void SeasonPassMissionView::RefreshStaticUI(const SeasonPassMission& mission)
{
    m_mission = mission;
    const SeasonPassMissionKind* kind = FindSeasonPassMissionKind(mission.name);
    // A name that matches no kind leaves the description blank.
    m_description->setText(kind ? kind->GetDescText(mission) : std::string());
    m_icon->setPicture(SeasonPassMissionsManager::GetMissionIconPath(mission.iconName));
    m_amountText->setText(fmt::format("x{}", mission.keysReward));
}

void SeasonPassMissionView::SetProgress(float fill, int shown)
{
    // Judged by the fill and not by the count, so callers must pass a full 1 for the check mark to
    // replace the objective icon.
    const bool isDone = fill >= 1;
    m_fill->setFillAmount(fill);
    m_checkmark->setActive(isDone);
    m_objective->setActive(!isDone);
    const std::string text = fmt::format("{}/{}", shown, m_mission.amount);
    // Animated bars call this each frame, often with the same count, so the text is set only when
    // it differs.
    if (m_progressText->text() != text)
        m_progressText->setText(text);
}

} // namespace rummage
