#include "engine/storage/PreferencesStore.h"

#include <sqlite3.h>

#include <optional>
#include <span>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"

namespace Engine {

namespace {

constexpr const char* DEFAULT_FILE_NAME = "preferences.sqlite3";
constexpr const char* MEMORY = ":memory:";

// Stored in the type column; the numbers are part of the file format.
enum class ValueType { Int = 0, Float = 1, String = 2 };

const char* TypeName(ValueType type) {
    switch (type) {
        case ValueType::Int: return "an int";
        case ValueType::Float: return "a float";
        case ValueType::String: return "a string";
    }
    return "an unknown type";
}

// A prepared statement, reset after every use so that it holds no read lock.
class Statement {
public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Prepare(sqlite3* database, const char* sql) {
        return sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &_statement, nullptr) == SQLITE_OK;
    }
    sqlite3_stmt* get() const { return _statement; }
    void Reset() const {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }

private:
    sqlite3_stmt* _statement = nullptr;
};

}  // namespace

// The open connection and its statements. Either on the file or, when that failed, in memory.
class PreferencesStore::Database {
public:
    ~Database() {
        // Statements must go before the connection closes.
        _statements.reset();
        sqlite3_close_v2(_connection);
    }

    // Why a file did not open: only a damaged one may be replaced. A locked, full, read-only or
    // otherwise unreachable file is the child's data all the same and stays where it is.
    enum class Fault { Unreachable, Damaged };

    // nullptr with the reason in `error` and its kind in `fault` when the file cannot serve as
    // the store.
    static std::unique_ptr<Database> Open(const char* location, std::string& error, Fault& fault) {
        std::unique_ptr<Database> database(new Database());
        fault = Fault::Unreachable;
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(location, &database->_connection, flags, nullptr) != SQLITE_OK) {
            error = database->_connection ? sqlite3_errmsg(database->_connection) : "out of memory";
            return nullptr;
        }
        sqlite3_extended_result_codes(database->_connection, 1);
        sqlite3_busy_timeout(database->_connection, 2000);
        // Reading the header first: a file that is not a database fails here, before anything
        // could be written to it; a table of another shape fails at the statements, before the
        // switch to WAL rewrites the header.
        const char* setup[] = {
            "SELECT count(*) FROM sqlite_schema",
            "CREATE TABLE IF NOT EXISTS preferences ("
            " key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
        };
        // Durable against app crashes (the WAL is written at each commit); a power loss may cost
        // the last commits but never corrupts the file.
        const char* journal[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"};
        auto run = [&](std::span<const char* const> statements) {
            for (const char* sql : statements) {
                const int result = sqlite3_exec(database->_connection, sql, nullptr, nullptr, nullptr);
                if (result != SQLITE_OK) {
                    error = sqlite3_errmsg(database->_connection);
                    fault = IsDamage(result) ? Fault::Damaged : Fault::Unreachable;
                    return false;
                }
            }
            return true;
        };
        if (!run(setup)) return nullptr;
        database->_statements = std::make_unique<Statements>();
        Statements& s = *database->_statements;
        if (!s.get.Prepare(database->_connection, "SELECT type, value FROM preferences WHERE key = ?1") ||
            !s.set.Prepare(database->_connection,
                           "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)") ||
            !s.has.Prepare(database->_connection, "SELECT 1 FROM preferences WHERE key = ?1") ||
            !s.remove.Prepare(database->_connection, "DELETE FROM preferences WHERE key = ?1") ||
            !s.removeAll.Prepare(database->_connection, "DELETE FROM preferences")) {
            error = sqlite3_errmsg(database->_connection);
            // A plain SQL error here is a table of another shape: a database, but not this store.
            const int result = sqlite3_errcode(database->_connection);
            fault = IsDamage(result) || (result & 0xff) == SQLITE_ERROR ? Fault::Damaged : Fault::Unreachable;
            return nullptr;
        }
        if (!run(journal)) return nullptr;
        return database;
    }

    template <class Bind>
    bool Set(std::string_view key, ValueType type, Bind bindValue) {
        const Statement& statement = _statements->set;
        BindKey(statement, key);
        sqlite3_bind_int(statement.get(), 2, static_cast<int>(type));
        bindValue(statement.get(), 3);
        return Run(statement, "store", key);
    }

    // The value's column when the key holds a value of the type; nullopt otherwise (a value of
    // another type is logged). The statement stays positioned on the row until `read` returns.
    template <class Read>
    auto Get(std::string_view key, ValueType type, Read read) -> std::optional<decltype(read(nullptr, 0))> {
        const Statement& statement = _statements->get;
        BindKey(statement, key);
        std::optional<decltype(read(nullptr, 0))> value;
        int result = sqlite3_step(statement.get());
        if (result == SQLITE_ROW) {
            auto stored = static_cast<ValueType>(sqlite3_column_int(statement.get(), 0));
            if (stored == type)
                value = read(statement.get(), 1);
            else
                Log::Warning("Preference \"{0}\" holds {1}, not {2}; using the default", key, TypeName(stored),
                             TypeName(type));
        } else if (result != SQLITE_DONE) {
            Log::Error("Could not read preference \"{0}\": {1}", key, sqlite3_errmsg(_connection));
        }
        statement.Reset();
        return value;
    }

    bool Has(std::string_view key) {
        const Statement& statement = _statements->has;
        BindKey(statement, key);
        int result = sqlite3_step(statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            Log::Error("Could not read preference \"{0}\": {1}", key, sqlite3_errmsg(_connection));
        statement.Reset();
        return result == SQLITE_ROW;
    }

    bool Delete(std::string_view key) {
        BindKey(_statements->remove, key);
        return Run(_statements->remove, "delete", key);
    }

    bool DeleteAll() { return Run(_statements->removeAll, "delete all preferences", {}); }

    bool InTransaction(const std::function<bool()>& writes) {
        if (_inTransaction) {
            const bool ok = writes();
            _transactionFailed = _transactionFailed || !ok;
            return ok;
        }
        if (!Exec("BEGIN IMMEDIATE")) return false;
        _inTransaction = true;
        _transactionFailed = false;
        const bool ok = writes() && !_transactionFailed;
        _inTransaction = false;
        if (ok && Exec("COMMIT")) return true;
        Exec("ROLLBACK");
        Log::Error("A group of preference writes was not stored; none of it was kept");
        return false;
    }

private:
    struct Statements {
        Statement get, set, has, remove, removeAll;
    };

    Database() = default;

    static bool IsDamage(int result) {
        const int primary = result & 0xff;
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    }

    static void BindKey(const Statement& statement, std::string_view key) {
        sqlite3_bind_text(statement.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    }

    bool Exec(const char* sql) {
        if (sqlite3_exec(_connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
        Log::Error("Could not {0} a group of preference writes: {1}", sql, sqlite3_errmsg(_connection));
        return false;
    }

    bool Run(const Statement& statement, std::string_view action, std::string_view key) {
        int result = sqlite3_step(statement.get());
        if (result != SQLITE_DONE && _inTransaction) _transactionFailed = true;
        if (result != SQLITE_DONE && key.empty())
            Log::Error("Could not {0}: {1}", action, sqlite3_errmsg(_connection));
        else if (result != SQLITE_DONE)
            Log::Error("Could not {0} preference \"{1}\": {2}", action, key, sqlite3_errmsg(_connection));
        statement.Reset();
        return result == SQLITE_DONE;
    }

    sqlite3* _connection = nullptr;
    std::unique_ptr<Statements> _statements;
    bool _inTransaction = false;
    bool _transactionFailed = false;
};

PreferencesStore::PreferencesStore(const std::filesystem::path& file) { Open(file); }

PreferencesStore::~PreferencesStore() = default;

void PreferencesStore::Open(const std::filesystem::path& file) {
    _database.reset();
    _file = file;
    _persistent = false;
    std::error_code folderError;
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), folderError);
    std::string error;
    Database::Fault fault = Database::Fault::Unreachable;
    _database = Database::Open(file.c_str(), error, fault);
    if (!_database && fault == Database::Fault::Damaged && std::filesystem::is_regular_file(file)) {
        // A damaged file would cost every later run its settings and results: it is kept for a
        // person to look at, with its journal, and a fresh store starts in its place.
        if (std::optional<std::filesystem::path> aside = Files::KeepAside(file)) {
            for (const char* journal : {"-wal", "-shm"}) {
                std::filesystem::path part = file.string() + journal;
                if (std::filesystem::exists(part)) Files::Move(part, aside->string() + journal);
            }
            Log::Error("The preferences store {0} could not be opened ({1}); it is kept as {2} and a fresh store is "
                       "started",
                       file.string(), error, aside->string());
            _database = Database::Open(file.c_str(), error, fault);
        }
    }
    if (_database) {
        _persistent = true;
        return;
    }
    Log::Error("Could not open the preferences store {0}: {1}. Preferences are kept in memory only and will "
               "not be saved; the file is left as it is.",
               file.string(), folderError ? folderError.message() : error);
    _database = Database::Open(MEMORY, error, fault);
    if (!_database) Log::Error("Could not create the in-memory preferences store: {0}", error);
}

namespace {

struct DefaultStore {
    std::mutex lock;
    std::optional<std::filesystem::path> file;
    std::unique_ptr<PreferencesStore> store;
};

DefaultStore& TheDefault() {
    static DefaultStore instance;
    return instance;
}

}  // namespace

PreferencesStore& PreferencesStore::Default() {
    DefaultStore& state = TheDefault();
    std::lock_guard guard(state.lock);
    if (!state.store)
        state.store = std::make_unique<PreferencesStore>(
            state.file ? *state.file : DataPaths::persistentDataPath() / DEFAULT_FILE_NAME);
    return *state.store;
}

void PreferencesStore::SetDefaultFile(const std::filesystem::path& file) {
    DefaultStore& state = TheDefault();
    std::lock_guard guard(state.lock);
    state.file = file;
    if (state.store) {
        std::lock_guard storeGuard(state.store->_lock);
        state.store->Open(file);
    }
}

bool PreferencesStore::SetInt(std::string_view key, int value) {
    std::lock_guard guard(_lock);
    return _database && _database->Set(key, ValueType::Int,
                                       [value](sqlite3_stmt* s, int column) { sqlite3_bind_int(s, column, value); });
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard guard(_lock);
    if (!_database) return defaultValue;
    return _database->Get(key, ValueType::Int, [](sqlite3_stmt* s, int column) { return sqlite3_column_int(s, column); })
        .value_or(defaultValue);
}

bool PreferencesStore::SetFloat(std::string_view key, float value) {
    std::lock_guard guard(_lock);
    return _database && _database->Set(key, ValueType::Float, [value](sqlite3_stmt* s, int column) {
               sqlite3_bind_double(s, column, static_cast<double>(value));
           });
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard guard(_lock);
    if (!_database) return defaultValue;
    return _database
        ->Get(key, ValueType::Float,
              [](sqlite3_stmt* s, int column) { return static_cast<float>(sqlite3_column_double(s, column)); })
        .value_or(defaultValue);
}

bool PreferencesStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard guard(_lock);
    return _database && _database->Set(key, ValueType::String, [value](sqlite3_stmt* s, int column) {
               sqlite3_bind_text(s, column, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
           });
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard guard(_lock);
    if (!_database) return std::string(defaultValue);
    std::optional<std::string> value = _database->Get(key, ValueType::String, [](sqlite3_stmt* s, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, column)));
    });
    return value ? *value : std::string(defaultValue);
}

bool PreferencesStore::HasKey(std::string_view key) const {
    std::lock_guard guard(_lock);
    return _database && _database->Has(key);
}

bool PreferencesStore::DeleteKey(std::string_view key) {
    std::lock_guard guard(_lock);
    return _database && _database->Delete(key);
}

bool PreferencesStore::DeleteAll() {
    std::lock_guard guard(_lock);
    return _database && _database->DeleteAll();
}

bool PreferencesStore::InTransaction(const std::function<bool()>& writes) {
    std::lock_guard guard(_lock);
    return _database && _database->InTransaction(writes);
}

bool PreferencesStore::IsPersistent() const {
    std::lock_guard guard(_lock);
    return _persistent;
}

}  // namespace Engine
