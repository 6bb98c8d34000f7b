/*
 * Keeps hold of at most one tutorial, and when that very one reports its end, clears it and then
 * saves the profile.
 */
#include "level/tutorials/TutorialHost.h"

#include "level/tutorials/Tutorial.h"
#include "profile/Profile.h"

#include <cassert>

namespace rummage {

void TutorialHost::OnCreate()
{
    Tutorial::OnEnded.Subscribe(this, [this](Tutorial& ended) {
        if (&ended != m_tutorial.get())
            return;
        Clear();
        Profile::Save();
    });
}

Tutorial* TutorialHost::tutorial() const
{
    return m_tutorial.get();
}

void TutorialHost::Hold(const Ref<Tutorial>& tutorial)
{
    assert(!m_tutorial);
    m_tutorial = tutorial;
}

void TutorialHost::Clear()
{
    // The member is emptied first, so an end reported during Abandon matches nothing and cannot
    // clear twice.
    if (const Ref<Tutorial> tutorial = std::exchange(m_tutorial, nullptr)) {
        tutorial->Abandon();
        tutorial->object().Destroy();
    }
}

} // namespace rummage
