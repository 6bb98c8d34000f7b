/*
 * Climbs the widget's parents to the HomePanel it must stand under.
 */
#include "home/HomePanelWidget.h"

#include "home/HomePanel.h"

namespace rummage {

HomePanel& HomePanelWidget::panel() const
{
    return *object().GetInParents<HomePanel>();
}

} // namespace rummage
