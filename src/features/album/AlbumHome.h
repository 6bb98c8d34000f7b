// Where the album meets the home screen: the packs that wait, the start popup, the sets and the album that owe their
// rewards, the chest of the duplicates shop, and the album tab with its badge.
#pragma once

namespace rummage {

class CollectionManager;

void InstallAlbumHome(CollectionManager& album);

} // namespace rummage
