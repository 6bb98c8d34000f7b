// The store on the main screen: its tab, the no-ads button, and the chain's web shop, store points and VIP rows.
#pragma once

namespace rummage {

void InstallHomeStore();

} // namespace rummage
