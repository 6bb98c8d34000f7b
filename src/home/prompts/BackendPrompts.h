// The prompts that the backend has the home panel show: to update the game, and to link an account.
#pragma once

namespace rummage {

/// Fills their steps of the automatic chain.
void InstallBackendPrompts();

} // namespace rummage
