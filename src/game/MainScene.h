// The modules that make up the game, installed a few each frame while the loading bar moves.
#pragma once

#include <cstddef>

namespace rummage {

class MainScene {
public:
    void InstallMore();
    bool isDone() const;
    /// 0 to 1.
    float progress() const;

private:
    size_t m_installed = 0;
};

} // namespace rummage
