/*
 * Connects the account windows to the rest of the game at scene start: the popups are registered
 * as components, the chooser of test accounts becomes a manager of the scene, and a handler
 * carries restored volumes over to the music and sound managers after a sync.
 */
#include "features/services/accounts/AccountsFeature.h"

#include "app/audio/MusicManager.h"
#include "app/audio/SoundEffectManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/services/accounts/CloudInactivePopup.h"
#include "features/services/accounts/DeleteAccountPopups.h"
#include "features/services/accounts/SaveProgressPopups.h"
#include "features/services/accounts/TestAccountChooser.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSettings.h"

namespace rummage {
namespace {

/// The switches show the restored settings at once, so what is heard must follow.
void ApplyRestoredVolumes(bool, const SaveProgressManager::SyncResult& result)
{
    if (!result.isDataRestored)
        return;
    // The values are read from the profile, so the restored data has to be in it before
    // OnSyncFinished is raised.
    const AudioSettings audio = Profile::instance().settings().audio;
    MusicManager::instance().setVolume(audio.musicVolume);
    SoundEffectManager::instance().setVolume(audio.effectsVolume);
}

} // namespace

void InstallAccounts(Scene& scene)
{
    Components::Register<SaveProgressLogInOutPopup, FacebookConnectPopup, SaveProgressConfirmationPopup>();
    Components::Register<DeleteAccountWarningPopup, DeleteAccountAcceptPopup, DeleteAccountConfirmationPopup>();
    Components::Register<CloudInactivePopup>();

    scene.AddManager<TestAccountChooser>();
    // Bound to the manager and not to a popup, so the volumes follow even when no account window
    // is open.
    SaveProgressManager::OnSyncFinished.Subscribe(SaveProgressManager::instance(), ApplyRestoredVolumes);
}

} // namespace rummage
