#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "features/teams/TeamsManager.h"

namespace rummage {

void TeamsManager::CenterBadgeAndTeamName(Object& badge, Text& name, float space)
{
    const float nameWidth = name.preferredWidth();
    const float badgeWidth = badge.Get<RectTransform>()->width() * badge.localScale().x;
    const float left = -(nameWidth + badgeWidth + space) / 2;
    badge.setLocalPosition({left + badgeWidth / 2, badge.localPosition().y, 0});
    Object& label = name.object();
    const float labelWidth = label.Get<RectTransform>()->width();
    label.setLocalPosition({left + badgeWidth + space + labelWidth / 2, label.localPosition().y, 0});
}

void TeamsManager::FitChatParentScale(RectTransform& background, RectTransform& parent)
{
    Layout::Update();
    parent.setSize({parent.width(), background.height()});
}

} // namespace rummage
