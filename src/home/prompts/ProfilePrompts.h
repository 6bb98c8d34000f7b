// The rows of the automatic chain that see to it that a player has a nickname and a picture.
#pragma once

namespace rummage {

void InstallProfilePrompts();

} // namespace rummage
