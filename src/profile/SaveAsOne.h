// Makes a change of several steps all or nothing on the disk, though its steps call Profile::Save themselves:
// a kill cannot then keep a purchase's coins without its record, or half of a bundle.
#pragma once

#include <functional>

namespace rummage {

/// Runs `change` with every save held back, then saves once. False when that did not reach the disk.
/// Inside another such change it leaves the saving to that one, and answers true.
bool SaveAsOne(const std::function<void()>& change);

} // namespace rummage
