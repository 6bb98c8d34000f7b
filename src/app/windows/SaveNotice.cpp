#include "app/windows/SaveNotice.h"

#include "app/strings/TextLocalization.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Time.h"
#include "profile/Profile.h"

namespace rummage {
namespace {

bool IsUnsaved()
{
    const Profile* profile = Profile::existing();
    return profile && profile->isUnsaved();
}

} // namespace

void SaveNotice::OnCreate()
{
    m_banner = Bind<Animator>("Banner");
    m_label = Bind<TextLocalization>("Banner/Label");
    m_badge = Bind<Animator>("Badge");
    SetShown(false);
    TryAgainOnLeaving(this);
}

void SaveNotice::TryAgainOnLeaving(const Owner& owner)
{
    // The timer waits for frames. A game closed, or ended in the background as a phone ends one, gets none after
    // these: what waits for room would be lost if room was made since the last try.
    Application::OnQuit.Subscribe(owner, TryAgain);
    Application::OnPause.Subscribe(owner, [](bool isPaused) {
        if (isPaused)
            TryAgain();
    });
}

void SaveNotice::Update()
{
    // The device's preferences change seldom: an identifier made on a full disk would otherwise be made anew at the
    // next start. They are tried again with the save, and show no notice of their own.
    const bool isBehind = IsUnsaved() || Preferences::IsUnwritten();
    m_sinceTry = isBehind ? m_sinceTry + Time::unscaledDeltaTime() : 0;
    if (m_sinceTry >= RETRY_SECONDS) {
        m_sinceTry = 0;
        TryAgain();
    }
    if (IsUnsaved() != m_isShown)
        SetShown(!m_isShown);
}

void SaveNotice::TryAgain()
{
    if (IsUnsaved())
        Profile::Save();
    Preferences::Retry();
}

void SaveNotice::SetShown(bool isShown)
{
    m_isShown = isShown;
    m_badge->object().setActive(false);
    m_banner->object().setActive(isShown);
    if (!isShown)
        return;
    // A save file that could not be set aside is not written over, however much room there is.
    const Profile* profile = Profile::existing();
    m_label->setStringID(profile && profile->isSaveFileHeld() ? "saveFileHeldNotice" : "saveFailedNotice");
    m_banner->Play("Show", this, [this] { Fold(); });
}

void SaveNotice::Fold()
{
    if (!m_isShown)
        return;
    m_banner->object().setActive(false);
    m_badge->object().setActive(true);
    m_badge->Play("Pop");
}

} // namespace rummage
