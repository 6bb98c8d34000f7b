#include "server/Database.h"

#include <sqlite3.h>

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace rummage::server {

namespace {

constexpr int BUSY_TIMEOUT_MILLISECONDS = 2000;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value)
{
    if (auto* number = std::get_if<int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    if (auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

Database::Value Cell(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return int64_t(sqlite3_column_int64(statement, column));
    }
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text, sqlite3_column_bytes(statement, column));
}

/// The file as an SQLite address, for SQLITE_OPEN_URI. SQLite reads a name that begins with "file:" as an address,
/// which may name another file or carry parameters, so every file is opened by an address that names it alone.
std::string FileAddress(const std::filesystem::path& file)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    // An empty authority before an absolute path, so that one beginning with "//" names no host.
    std::string address = error ? "file:" : "file://";
    for (const char byte : (error ? file : absolute).string()) {
        const bool isPlain = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z')
            || (byte >= 'A' && byte <= 'Z') || std::string_view("/-._~").find(byte) != std::string_view::npos;
        address += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return address;
}

} // namespace

bool Database::Row::IsNull(size_t column) const
{
    return std::holds_alternative<std::monostate>(cells.at(column));
}

int64_t Database::Row::Int(size_t column) const
{
    return IsNull(column) ? 0 : std::get<int64_t>(cells[column]);
}

std::string Database::Row::Text(size_t column) const
{
    return IsNull(column) ? std::string() : std::get<std::string>(cells[column]);
}

Database::Transaction::Transaction(Database& database) : m_database(database)
{
    database.RunScript("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction()
{
    if (!sqlite3_get_autocommit(m_database.m_connection))
        sqlite3_exec(m_database.m_connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit()
{
    m_database.RunScript("COMMIT");
}

std::optional<std::string> Database::Damage(const std::filesystem::path& file)
{
    // Read-only, so that closing checkpoints no journal into the file and deletes none: a killed server's world and
    // its -wal stay as they were. With a -wal, the world is read with it, without locks (the caller holds the world's
    // lock) and in exclusive mode, so that the index of the -wal is kept in memory and no -shm is opened, made or
    // written. Without a -wal, where a read-only connection would leave an empty one and a -shm behind, the file is
    // read as it stands, which is then the whole world. Neither makes a missing file.
    std::error_code ignored;
    const bool hasJournal = std::filesystem::exists(file.string() + "-wal", ignored);
    // immutable=1 reads the file as it stands: no lock, no journal, nothing written.
    const std::string address = FileAddress(file) + (hasJournal ? "" : "?immutable=1");
    sqlite3* connection = nullptr;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(nullptr, sqlite3_close);
    int result = sqlite3_open_v2(
        address.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, hasJournal ? "unix-none" : nullptr);
    closer.reset(connection);
    std::string finding;
    if (result == SQLITE_OK) {
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Before the first read, which would otherwise open the -shm.
        if (hasJournal)
            result = sqlite3_exec(connection, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    if (result == SQLITE_OK) {
        // Reads every page, where a mere look at the schema reads the first few.
        result = sqlite3_exec(
            connection, "PRAGMA quick_check(1)",
            [](void* finding, int, char** cells, char**) {
                *static_cast<std::string*>(finding) = cells[0] ? cells[0] : "";
                return 0;
            },
            &finding, nullptr);
    }
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT)
        return sqlite3_errstr(result);
    if (result != SQLITE_OK || finding.empty() || finding == "ok")
        return std::nullopt;
    // The first line names the database of the connection, which is always the main one.
    if (finding.starts_with("*** ") && finding.find('\n') != finding.npos)
        finding.erase(0, finding.find('\n') + 1);
    std::ranges::replace(finding, '\n', ' ');
    return fmt::format("{}: {}", sqlite3_errstr(SQLITE_CORRUPT), finding);
}

std::optional<SetAside> Database::SetAsideIfDamaged(const std::filesystem::path& file)
{
    if (!Damage(file))
        return std::nullopt;
    // A journal left behind would be replayed into the file that takes its place.
    return SetAsideDamaged(file, {"-wal", "-shm"});
}

Database::Database(const std::filesystem::path& file)
{
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    try {
        const bool isInMemory = file.empty() || file == ":memory:";
        Check(sqlite3_open_v2(isInMemory ? ":memory:" : FileAddress(file).c_str(), &m_connection,
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr));
        sqlite3_busy_timeout(m_connection, BUSY_TIMEOUT_MILLISECONDS);
        RunScript("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    } catch (...) {
        sqlite3_close(m_connection);
        throw;
    }
}

Database::~Database()
{
    sqlite3_close(m_connection);
}

void Database::RunScript(const char* sql)
{
    Check(sqlite3_exec(m_connection, sql, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::Run(const char* sql, Parameters parameters)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_connection, sql, -1, &statement, nullptr));
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& value : parameters)
        Check(Bind(statement, ++index, value));

    std::vector<Row> rows;
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.cells.push_back(Cell(statement, column));
    }
    Check(result);
    return rows;
}

std::optional<Database::Row> Database::First(const char* sql, Parameters parameters)
{
    auto rows = Run(sql, parameters);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

int64_t Database::Number(const char* sql, Parameters parameters)
{
    auto row = First(sql, parameters);
    return row ? row->Int(0) : 0;
}

std::string Database::RandomId(int64_t length)
{
    if (!m_seededIds)
        return First("SELECT substr(lower(hex(randomblob(?1))), 1, ?1)", {length})->Text(0);
    std::string id;
    while (std::ssize(id) < length)
        id += "0123456789abcdef"[m_seededIds->Next(16)];
    return id;
}

void Database::Check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(m_connection));
}

} // namespace rummage::server
