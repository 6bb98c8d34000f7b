#include "segmentation/SegmentationModule.h"

#include "engine/scene/Scene.h"

namespace rummage {

void InstallSegmentation(Scene&) { }

} // namespace rummage
