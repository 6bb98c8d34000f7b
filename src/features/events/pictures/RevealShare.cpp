/*
 * Turns a picture and a configured link into a share request, and times the busy overlay by the
 * seconds that its caller passes in.
 */
#include "features/events/pictures/RevealShare.h"

#include "app/ShareManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "config/Config.h"
#include "engine/values/Strings.h"

#include <string>

namespace rummage::RevealShare {

void Share(const std::optional<Bitmap>& picture, std::string_view textId, std::string_view linkKey, const Owner& owner)
{
    if (!picture)
        return;
    const std::string link = Config::instance().GetValue(linkKey, std::string());
    const std::string text = StringManager::FormatString(textId, link);
    ShareManager::ShareImage(Replace(Replace(text, "<NOBR>", ""), "</NOBR>", ""), *picture, owner, {});
}

bool BusyWait::Step(float timer)
{
    // At 0.1 nothing shows, at 0.2 the overlay goes up once, and at 2 it comes down. If the first
    // step already comes at 2 or later, it was never shown and Hide is not called.
    if (timer >= BEFORE_OVERLAY_DURATION && timer < DURATION && !m_isShowing) {
        m_isShowing = true;
        BusyOverlay::instance().Show();
    }
    if (timer < DURATION)
        return false;
    if (std::exchange(m_isShowing, false))
        BusyOverlay::instance().Hide();
    return true;
}

} // namespace rummage::RevealShare
