// A damaged file is set aside rather than lost: moved to the first free name of NAME.bad, NAME.bad.2, NAME.bad.3 ...,
// so that no copy kept before is replaced. The save, the device's preferences and the server's world all go this way.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

/// What became of a damaged file.
struct SetAside {
    /// The names that a file may be kept under: NAME.bad, then NAME.bad.2 up to NAME.bad.100.
    static constexpr int NAMES = 100;

    /// The damaged file, as it was given.
    std::filesystem::path file;
    /// Where it lies now; empty when it could not be moved, and so lies where it was.
    std::filesystem::path keptAs;
    /// Why it could not be moved.
    std::string failure;
    /// Companions that lay under a name passed over, without the file of that name: a process ended between the moves
    /// of a copy may have left its journal there.
    std::vector<std::filesystem::path> alone;

    bool isKept() const { return !keptAs.empty(); }

    /// Where the file is, for the warning of its owner, who says what follows: "F is damaged; it is kept as K", then
    /// "(alone under a name passed over: C, D)" when there are `alone`, so that whoever mends K by hand finds them; or
    /// "F is damaged and cannot be set aside (why), so it is left where it is".
    std::string Warning() const;
};

/// The name that the `number`th copy of `file` is kept under: NAME.bad for the first, NAME.bad.N for the others.
std::filesystem::path SetAsideName(const std::filesystem::path& file, int number);

/// Moves `file` to the first of its names that is free, with each file beside it whose name is `file`'s and one of
/// `companions` (a database's "-wal" and "-shm") under that name and the same ending. It replaces no file or folder:
/// a name is free when nothing lies there for the file or for any of `companions`, whether the file has it or not. When
/// they cannot all be moved, each is left where it was; a name that cannot be looked at ends the search with its
/// reason. Safe on any thread while the caller holds the lock of the folder or of the world, which keeps every other
/// writer from making or moving these names between a look and a move.
SetAside SetAsideDamaged(const std::filesystem::path& file, std::initializer_list<std::string_view> companions = {});

} // namespace rummage
