/*
 * Turns string ids into localised texts and shows them in the shared "serverResponse" popup, with
 * no callback for its closing.
 */
#include "features/teams/popups/TeamsMessages.h"

#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"

namespace rummage {

void TeamsMessages::Show(std::string_view title, std::string_view body)
{
    PopupManager::instance().Show("serverResponse", {},
        {{"title", StringManager::GetString(title)}, {"body", StringManager::GetString(body)},
            {"confirm", StringManager::GetString("teamsMessageOK")}});
}

} // namespace rummage
