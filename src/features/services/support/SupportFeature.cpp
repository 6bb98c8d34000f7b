/*
 * Registers the two support popups and fills the hooks through which the settings and the store
 * reach the desk; the hooks take static functions, so no popup needs to be open.
 */
#include "features/services/support/SupportFeature.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/services/support/SupportPopup.h"
#include "features/services/support/UserSupportInputPopup.h"
#include "home/settings/SettingsPopup.h"
#include "store/StoreHooks.h"

namespace rummage {

void InstallSupport(Scene&)
{
    Components::Register<SupportPopup, UserSupportInputPopup>();
    SettingsPopup::isSupportActive.Fill([] { return true; });
    SettingsPopup::showFaq.Fill(&SupportPopup::ShowFaq);
    StoreHooks::openSupportConversation.Fill(&SupportPopup::OpenConversation);
}

} // namespace rummage
