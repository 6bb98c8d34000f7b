/*
 * Creates the managers of the social prompts in the scene and plugs them into named slots of the
 * home screen and the settings. A step of the automatic chain returns true once it has opened a
 * popup and false when it has nothing to show. The pending slots ask the same managers without
 * opening anything.
 */
#include "features/services/socialprompts/SocialPromptsFeature.h"

#include "app/windows/PopupManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/services/socialprompts/CrossPromotionManager.h"
#include "features/services/socialprompts/CrossPromotionPopup.h"
#include "features/services/socialprompts/NewsletterManager.h"
#include "features/services/socialprompts/SocialPageManager.h"
#include "features/services/socialprompts/SocialPagePopup.h"
#include "features/services/socialprompts/SubscribeEmailPopup.h"
#include "home/HomeHooks.h"
#include "home/settings/SettingsPopup.h"

namespace rummage {
namespace {

/// A step of the automatic chain that opens `popup` when `handle` records it as due.
template <class Manager>
auto Opens(std::string_view popup, bool (Manager::*handle)())
{
    // `popup` is captured as a view, so it must be a literal or outlive the slot. The handler
    // records the prompt as it answers, so the popup has to be shown whenever it returns true.
    return [popup, handle](Manager& manager) {
        if (!(manager.*handle)())
            return false;
        PopupManager::instance().Show(popup);
        return true;
    };
}

void InstallLikeUs(Scene& scene)
{
    auto& likeUs = scene.AddManager<FacebookLikeUsManager>();
    HomeHooks::autoPopups.Fill("likeUs", likeUs, Opens("facebookLikeUs", &FacebookLikeUsManager::HandleLikeUsPrompt));
    // This slot takes the query that records nothing: with HandleLikeUsPrompt here, merely asking
    // would use up the prompt.
    HomeHooks::pendingPopups.Fill("likeUs", likeUs, &FacebookLikeUsManager::IsGoingToShowPopup);
    HomeHooks::skipLikeUs.Fill(likeUs, &FacebookLikeUsManager::SkipPopupThisTime);
    SettingsPopup::socialRows.Fill("likeUs", likeUs, &FacebookLikeUsManager::SettingsRow);

    auto& followUs = scene.AddManager<InstagramFollowUsManager>();
    SettingsPopup::socialRows.Fill("followUs", followUs, &InstagramFollowUsManager::SettingsRow);
}

} // namespace

void InstallSocialPrompts(Scene& scene)
{
    Components::Register<SocialPagePopup, SubscribeEmailPopup, CrossPromotionPopup>();
    InstallLikeUs(scene);

    auto& newsletter = scene.AddManager<NewsletterManager>();
    HomeHooks::autoPopups.Fill("newsletter", newsletter, [](NewsletterManager& manager) {
        // The popup's own OnShow tells the manager that it was shown, so this step only asks and
        // opens.
        if (!manager.isGoingToShowPopup())
            return false;
        PopupManager::instance().Show("subscribeEmail");
        return true;
    });

    auto& promotion = scene.AddManager<CrossPromotionManager>();
    HomeHooks::autoPopups.Fill(
        "crossPromotion", promotion, Opens("crossPromotion", &CrossPromotionManager::HandlePopup));
    HomeHooks::pendingPopups.Fill("crossPromotion", promotion, &CrossPromotionManager::IsGoingToShowPopup);
}

} // namespace rummage
