// The place of a window where its tutorial is shown, one at a time. It destroys a tutorial that ends, and saves.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class Tutorial;

class TutorialHost : public Component {
public:
    /// Null while none is shown.
    Tutorial* tutorial() const;
    /// Abandons and destroys the tutorial, if there is one.
    void Clear();

protected:
    /// For one that was loaded under this object, after Clear.
    void Hold(const Ref<Tutorial>& tutorial);

private:
    void OnCreate() override;

    Ref<Tutorial> m_tutorial;
};

} // namespace rummage
