#include "segmentation/BrazeFeatureFlags.h"
namespace rummage {
RemoteParameters BrazeFeatureFlags::Load()
{
    return {};
}
} // namespace rummage
