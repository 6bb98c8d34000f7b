// What the home screen shows of the level that is about to be played.
#pragma once

namespace rummage {

enum class LevelKind { NORMAL, HARD, EXTRA_HARD, ITEM_PACKS };

/// A level that brings a new item pack is marked as that, however hard it is.
LevelKind NextLevelKind();

} // namespace rummage
