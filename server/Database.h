// The server's state, in one SQLite file. Values reach a statement only as bound parameters,
// and a committed transaction survives the death of the process.
#pragma once

#include "engine/io/SetAside.h"
#include "engine/values/Random.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace rummage::server {

class Database {
public:
    /// One cell or parameter; the monostate is NULL.
    using Value = std::variant<std::monostate, int64_t, std::string>;
    using Parameters = std::initializer_list<Value>;

    /// One result row, read by column position. NULL reads as 0 or the empty text.
    struct Row {
        bool IsNull(size_t column) const;
        int64_t Int(size_t column) const;
        std::string Text(size_t column) const;

        std::vector<Value> cells;
    };

    /// Undoes everything done during its life unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void Commit();

    private:
        Database& m_database;
    };

    /// What SQLite's quick check of the file finds wrong, in SQLite's words: none for a sound file, and none for one
    /// that is missing or unreadable, which is not damaged. It writes nothing, neither the file nor its -wal or -shm,
    /// and takes no lock: the caller keeps other writers of the file out, as the world's FileLock does.
    static std::optional<std::string> Damage(const std::filesystem::path& file);
    /// Sets a file that SQLite finds damaged aside under a free name (world.db.bad, world.db.bad.2 ...), with its -wal
    /// and -shm beside it under the same one; none when the file is not damaged.
    static std::optional<SetAside> SetAsideIfDamaged(const std::filesystem::path& file);

    /// Opens or creates the file of that name, whatever characters the name holds; an empty path or ":memory:" keeps
    /// everything in memory. Every failure here and below throws.
    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    ~Database();

    /// Runs several statements that take no parameters.
    void RunScript(const char* sql);

    std::vector<Row> Run(const char* sql, Parameters parameters = {});
    std::optional<Row> First(const char* sql, Parameters parameters = {});

    /// The first column of the first row; 0 without one.
    int64_t Number(const char* sql, Parameters parameters = {});

    /// `length` lower-case hexadecimal digits, which cannot be guessed unless SeedIds has been called.
    std::string RandomId(int64_t length);
    /// Makes the ids follow from `seed`, so that a test run repeats. Never for a server that players reach.
    void SeedIds(int64_t seed) { m_seededIds.emplace(seed); }

private:
    void Check(int result) const;

    sqlite3* m_connection = nullptr;
    std::optional<Random> m_seededIds;
};

} // namespace rummage::server
