// The chain sale: its manager, its button, its popup and the home screen's ways to open it.
#pragma once

namespace rummage {

class Scene;

void InstallChainSale(Scene& scene);
/// Opens the current sale's popup while it runs; false when it does not.
bool OpenChainSalePopup(bool isFromMapIcon);

} // namespace rummage
