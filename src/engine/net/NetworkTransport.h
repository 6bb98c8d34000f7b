// The transport that reaches the real network. It checks certificates, speaks plain HTTP only to this machine,
// follows redirects only to HTTPS, and gives up on a reply beyond 64 MB.
#pragma once

#include "engine/net/Http.h"

namespace rummage {

std::shared_ptr<HttpTransport> MakeNetworkTransport();

} // namespace rummage
