// Lets templates name the graphics.
#pragma once

namespace rummage {

void RegisterGraphicComponents();

} // namespace rummage
