// Lets templates name the widgets and the tweens.
#pragma once

namespace rummage {

void InstallWidgets();

} // namespace rummage
