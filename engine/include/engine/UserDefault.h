// The key-value store that holds all of the player's progress.
//
// Keys are texts; values are integers, booleans, floats, doubles, texts or byte blocks, each
// read back with a default for a key that was never set. The store is one SQLite database,
// "UserDefault.sqlite" in the writable path, opened on first use.
//
// Durability. Outside a transaction (below) every set is its own transaction and is committed
// before the setter returns (write-through); a value is never half written because SQLite commits are atomic.
// The database runs in WAL mode with synchronous=NORMAL: a commit appends to the write-ahead log with an
// ordinary write, so once a setter has returned the value sits in the operating system's cache and survives
// the game being killed or crashing at any point. NORMAL skips the fsync per commit that FULL adds; that
// fsync only matters when the whole machine loses power, where NORMAL may roll back the last commits but
// still never tears or corrupts the store. A disk flush per value would make the new-game reset (about 600
// sets in a row) roughly ten times slower, past what a frame can hide.
//
// Transactions. A UserDefault::Transaction groups sets so that they are committed together or
// not at all: a kill before commit() returns leaves every one of them unwritten. While it is
// open, getters on this store see its sets; other processes see none of them until the commit.
// The outermost transaction takes the store's write lock when it begins (waiting up to two
// seconds for another process to finish its own), so a read, then a write of what was read,
// inside one is never interleaved with another writer: a counter read and written inside a
// transaction loses no counts. Transactions nest: an inner one is a savepoint; its commit()
// keeps its sets for the outer one to commit, its end without commit() undoes only its own sets.
// A set that fails inside a transaction makes that transaction's commit() fail and undo its
// sets, so a caller may check only the commit. A transaction belongs to the main thread and
// must end before destroyInstance().
//
// Damage. A file that is not a database, fails its integrity check, or belongs to some
// other program is renamed aside ("UserDefault.sqlite.damaged-<n>"), an error is logged and
// a fresh store is started; the game goes on. Every value that still reads out of a damaged
// store is first copied into the fresh one, and the log says how many were kept.
//
// Access. Two processes may use one store at once; each sees the other's commits. A store
// that can be read but not written (a read-only folder or file) is opened read-only: its
// values read as saved and every set fails with a logged error. If no store can be opened in
// the writable path at all, values are kept in memory for this run, again with a logged error.
#pragma once

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Data.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();
    // Closes the store; the next getInstance() opens it again in the current writable path.
    static void destroyInstance();

    static constexpr const char* FILE_NAME = "UserDefault.sqlite";

    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;
    ~UserDefault();

    // Getters return the default when the key was never set. The number getters read whatever
    // the file holds, which another program may have put there: an integer is read whole (64
    // bits); a real is cut toward zero and stops at the ends of the type; a text, a byte block
    // or a NaN reads as the default. getIntegerForKey stops at the ends of int.
    std::optional<long long> getInteger64ForKey(const std::string& key) const;
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    Data getDataForKey(const std::string& key, const Data& defaultValue = Data()) const;
    // The sum of the numbers stored under `prefix` followed by a decimal number ("levelStar"
    // sums "levelStar1", "levelStar250", ...) in one query, each first brought into
    // [lowest, highest]; texts and byte blocks count as 0.
    long long sumIntegersForNumberedKeys(const std::string& prefix, int lowest = INT_MIN,
                                         int highest = INT_MAX) const;

    // Setters return once the value is committed (inside a transaction: kept for its commit);
    // false (and a logged error) when it is not.
    bool setBoolForKey(const std::string& key, bool value);
    bool setIntegerForKey(const std::string& key, int value);
    bool setFloatForKey(const std::string& key, float value);
    bool setDoubleForKey(const std::string& key, double value);
    bool setStringForKey(const std::string& key, const std::string& value);
    bool setDataForKey(const std::string& key, const Data& value);

    // Every set is already committed; kept for callers written against stores that batch.
    void flush() {}

    class Transaction {
    public:
        explicit Transaction(UserDefault* store = UserDefault::getInstance());
        // Undoes the transaction's sets unless commit() succeeded.
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // Commits the sets (for an inner transaction: keeps them for the outer one). False, with
        // the sets undone and a logged error, when the transaction could not begin, a set inside
        // it failed or the commit itself failed. Later calls return false and do nothing.
        bool commit();

    private:
        UserDefault* m_store;
        bool m_open;
    };

    // Where the store lives (":memory:" when it could not be opened on disk).
    const std::string& getFilePath() const { return m_path; }

private:
    UserDefault();

    struct Problem {
        std::string text;           // empty: no problem
        bool damaged = false;       // the file is not a usable store and may be moved aside
        bool writeRefused = false;  // the file is there but may not be written: it may be read
    };

    // False with the reason in `problem`.
    bool open(const std::string& path, Problem& problem);
    // Opens an existing store that cannot be written, for reading.
    bool openReadOnly(const std::string& path);
    // Why the open database cannot be used as this store.
    Problem checkOpenedStore();
    Problem prepareStatements();
    Problem failure(const char* what) const;
    bool executeWhileBusy(const char* sql);
    // Moves the damaged file aside and puts a store holding what still reads of it in its place.
    void replaceDamaged(const std::string& reason);
    void close();

    // Transactions, counted from the outermost (depth 1).
    void beginTransaction();
    bool endTransaction(bool commit);
    // Whether a set may run: outside a transaction, or inside one that is still open in SQLite.
    bool canSet();
    // Records the outcome of a set inside a transaction.
    bool noteSet(bool committed);

    // Binds the key, runs the lookup and leaves the statement on the value's row; false
    // when the key is missing. The caller must reset m_select.
    bool findValue(const std::string& key) const;
    // Runs m_upsert, whose value is already bound, for the key.
    bool commitValue(const std::string& key);

    std::string m_path;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_select = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    // One entry per open transaction, innermost last: whether a set inside it failed.
    std::vector<bool> m_transactionFailed;
};

}  // namespace engine
