#include "game/LoadingUI.h"

#include "engine/ui/Graphic.h"
#include "game/Loader.h"

namespace rummage {

void LoadingUI::OnCreate()
{
    m_progressFill = Bind<Graphic>("ProgressFill");
}

void LoadingUI::Update()
{
    // Left standing, it would be drawn beneath every screen and hide the board.
    if (Loader::IsAlive())
        m_progressFill->setFillAmount(Loader::instance().progress());
    else
        object().Destroy();
}

} // namespace rummage
