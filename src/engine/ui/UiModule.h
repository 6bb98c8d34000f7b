// Lets templates name the UI's components and the animator.
#pragma once

namespace rummage {

void RegisterUiComponents();

} // namespace rummage
