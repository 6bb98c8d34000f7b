#include "ads/AdsModule.h"

#include "engine/scene/Scene.h"

namespace rummage {

void InstallAds(Scene&) { }

} // namespace rummage
