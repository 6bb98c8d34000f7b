/*
 * Shows a team's badge and its league's frame as two separate images, each hidden when its picture
 * does not exist.
 */
#include "social/TeamBadgeElement.h"

#include "base/JSONUtils.h"
#include "engine/core/PerRun.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Pictures.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

PerRun<Json> s_badges;

/// Empty for a badge beyond the catalogue.
std::string BadgePicture(int badge)
{
    // The catalogue is read when the first badge is asked for, and kept for later ones.
    if (s_badges->isNull())
        *s_badges = JSONUtils::LoadResource("JSON/TeamBadges.json")["badges"];
    // Ids start at 1 and the array at 0: badge 5 reads index 4, and 0 or -3 reads index 0. The
    // clamp must precede the cast, which would turn a negative number into a huge index.
    return (*s_badges)[static_cast<size_t>(std::max(badge, 1) - 1)].asString();
}

} // namespace

void TeamBadgeElement::Init(int badge, int league)
{
    ChangeBadge(badge);
    ChangeLeague(league);
}

void TeamBadgeElement::ChangeBadge(int badge)
{
    if (ShowIfExists("BadgeIcon", BadgePicture(badge)))
        m_badgeId = badge;
}

void TeamBadgeElement::ChangeLeague(int league)
{
    // League 3 gives "BadgeFrame03", and league 0 gives "BadgeFrame01".
    if (ShowIfExists("BadgeFrame", fmt::format("Teams/TeamsBadges/BadgeFrame{:02}", std::max(league, 1))))
        m_leagueId = league;
}

bool TeamBadgeElement::ShowIfExists(std::string_view part, const std::string& picture)
{
    const bool exists = Pictures::Exists(picture);
    const Ref<Image> image = Bind<Image>(part);
    image->setActive(exists);
    if (exists)
        image->setPicture(picture);
    return exists;
}

} // namespace rummage
