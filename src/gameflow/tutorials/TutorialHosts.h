// The two windows' rules for when a tutorial comes. Each is the child "TutorialContainer" of its window.
#pragma once

#include "level/tutorials/TutorialHost.h"

namespace rummage {

class Level;

class InGameTutorials : public TutorialHost {
public:
    /// For a level that has just started or resumed.
    void TryPlayTutorial(Level& level);
};

class PreGameTutorials : public TutorialHost {
public:
    void TryPlayTutorial();
};

} // namespace rummage
