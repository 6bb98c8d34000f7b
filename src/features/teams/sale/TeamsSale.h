// The weekly teams sale: its manager, home button, popup, and the gift that each purchase posts to the team chat.
#pragma once

namespace rummage {

class Scene;

/// After teams are installed: the sale shows its gifts among the chat's kinds.
void InstallTeamsSale(Scene& scene);

} // namespace rummage
