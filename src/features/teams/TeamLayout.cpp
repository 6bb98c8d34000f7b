/*
 * Gives a chat parent the height of its background and keeps the parent's own width.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "features/teams/TeamsManager.h"

namespace rummage {

void TeamsManager::FitChatParentScale(RectTransform& background, RectTransform& parent)
{
    // The height read next depends on this layout pass.
    Layout::Update();
    parent.setSize({parent.width(), background.height()});
}

} // namespace rummage
