#pragma once
// The persistent key → int / float / string store of the app, over SQLite 3.
//
// One row per key holds the value and its type. Every Set is committed before it returns, in WAL
// mode with synchronous=NORMAL: a committed value survives a crash of the app (it is in the
// write-ahead log the moment the call returns); only a power loss may cost the last few writes,
// never the consistency of the file.
//
// A file that SQLite finds damaged (not a database, corrupt) or that holds a table of another
// shape is kept aside as FILE.unreadable-… and a fresh store starts on disk, so later runs keep
// what they store. A file that is only out of reach (locked past the busy wait, a full disk,
// read-only, a folder in its place) is left untouched: the store logs the path and SQLite's
// message and keeps working in memory (IsPersistent() is false), as it does when keeping aside
// fails.
//
// Thread-safe: every call takes the store's lock.
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;

namespace Engine {

class PreferencesStore {
public:
    // Opens (creating when missing) the database at the path.
    explicit PreferencesStore(const std::filesystem::path& file);
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // The process-wide store of the app, opened on first use at
    // DataPaths::persistentDataPath() / "preferences.sqlite3" unless SetDefaultFile chose a file.
    static PreferencesStore& Default();
    // Points the process-wide store at another file and reopens it there (tests use a temporary
    // folder). References taken from Default() before stay valid and see the new file.
    static void SetDefaultFile(const std::filesystem::path& file);

    bool SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    bool SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Runs `writes` as one transaction: what it sets and deletes is committed together when it
    // returns true and every write in it succeeded, else none of it is (and false is returned).
    // Other threads wait meanwhile; a transaction inside another joins the outer one.
    bool InTransaction(const std::function<bool()>& writes);

    bool HasKey(std::string_view key) const;
    // True when the key is gone afterwards (also when it was never there).
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // False when the file could not be opened and values live in memory only.
    bool IsPersistent() const;
    // The file asked for (also when it could not be opened).
    std::filesystem::path file() const {
        std::lock_guard guard(_lock);
        return _file;
    }

private:
    class Database;
    void Open(const std::filesystem::path& file);

    // Recursive: the writes of a transaction take it again.
    mutable std::recursive_mutex _lock;
    std::filesystem::path _file;
    std::unique_ptr<Database> _database;
    bool _persistent = false;
};

}  // namespace Engine
