// Puts the carousel into the store and the revive offers, with the beginner bundle's banner for the latter.
#pragma once

namespace rummage {

void InstallSaleCarousel();

} // namespace rummage
