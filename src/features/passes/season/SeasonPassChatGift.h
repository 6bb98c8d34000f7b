// The team chat's notes of a mate's premium pass: their rows, and the claim of their coins.
#pragma once

namespace rummage {

/// Gives the chat's "season_pass" entries their rows, for this run.
void InstallSeasonPassChatGift();

} // namespace rummage
