#include "app/windows/SaveNotice.h"

#include "engine/animation/Animator.h"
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
    m_badge = Bind<Animator>("Badge");
    SetShown(false);
}

void SaveNotice::Update()
{
    m_sinceTry = IsUnsaved() ? m_sinceTry + Time::unscaledDeltaTime() : 0;
    if (m_sinceTry >= RETRY_SECONDS) {
        m_sinceTry = 0;
        Profile::Save();
    }
    if (IsUnsaved() != m_isShown)
        SetShown(!m_isShown);
}

void SaveNotice::SetShown(bool isShown)
{
    m_isShown = isShown;
    m_badge->object().setActive(false);
    m_banner->object().setActive(isShown);
    if (isShown)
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
