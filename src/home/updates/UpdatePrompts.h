// Registers the popups about a new version and the items' new look, and fills their rows of the automatic chain.
#pragma once

namespace rummage {

void InstallUpdatePrompts();

} // namespace rummage
