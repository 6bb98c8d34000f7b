#include "segmentation/EngineRemoteConfig.h"
namespace rummage {
void EngineRemoteConfig::Load()
{
    FetchCompleted.Raise({});
}
} // namespace rummage
