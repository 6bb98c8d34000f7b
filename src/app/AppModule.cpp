/*
 * Sets up the app layer of a scene in a fixed order: strings, audio, visual effects, widgets and
 * then windows. The windows are built from a template, while the other steps prepare what such
 * content can draw on.
 */
#include "app/AppModule.h"

#include "app/TimeScalerManager.h"
#include "app/audio/AudioModule.h"
#include "app/effects/VisualEffectManager.h"
#include "app/strings/StringsModule.h"
#include "app/widgets/WidgetsModule.h"
#include "app/windows/GenericPopup.h"
#include "app/windows/PopupManager.h"
#include "app/windows/SaveNotice.h"
#include "app/windows/ScreenManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "app/windows/transitions/FadeZoomAnimation.h"
#include "app/windows/transitions/Fader.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "engine/templates/Templates.h"

namespace rummage {
namespace {

void InstallWindows(Scene& scene)
{
    // Registration comes before the template is instantiated, so that these types are known when
    // it names them.
    Components::Register<ScreenManager, PopupManager, BusyOverlay, SaveNotice, Fader, FadeZoomAnimation,
        GenericPopup>();
    Templates::Instantiate("Windows", scene.root());
    scene.AddManager<TimeScalerManager>();
}

} // namespace

void InstallApp(Scene& scene)
{
    InstallStrings(scene);
    InstallAudio(scene);
    scene.AddManager<VisualEffectManager>();
    InstallWidgets();
    // Last, so that strings, sounds and widgets are in place before the window template is built.
    InstallWindows(scene);
}

} // namespace rummage
