// Rows over a field of the profile that write it and save it at once.
#pragma once

#include <string>

namespace rummage {

class Object;

/// A switch over the flag `field`.
void CreateSavedFlagRow(Object& parent, const std::string& title, bool& field, bool isTop, bool isBottom);

} // namespace rummage
