// The key-value store on SQLite: opening, the damage check, typed reads and committed writes.
#include "engine/UserDefault.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>

#include "StoreFile.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

using store_file::execute;
using store_file::queryText;

namespace {

std::unique_ptr<UserDefault>& instanceSlot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

bool pathExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// A path as an SQLite file URI: the characters that URIs give a meaning are escaped.
std::string fileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?" + query;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    std::unique_ptr<UserDefault>& slot = instanceSlot();
    if (!slot) slot.reset(new UserDefault());
    return slot.get();
}

void UserDefault::destroyInstance() {
    instanceSlot().reset();
}

UserDefault::UserDefault() {
    std::string path = FileUtils::getInstance()->getWritablePath() + FILE_NAME;
    // A salvaged store that was written but not yet moved into place when the game was killed.
    // A log left beside it is the damaged file's and must never be replayed onto the salvage.
    if (!pathExists(path) && pathExists(path + ".salvage")) {
        ::unlink((path + "-wal").c_str());
        ::unlink((path + "-shm").c_str());
        std::rename((path + ".salvage").c_str(), path.c_str());
    }
    Problem problem;
    if (open(path, problem) || (problem.writeRefused && openReadOnly(path))) return;
    log("UserDefault: cannot open a store at %s; values are kept in memory for this run", path.c_str());
    if (!open(":memory:", problem))
        log("UserDefault: cannot open an in-memory store either; nothing will be kept");
}

UserDefault::~UserDefault() {
    if (!m_transactionFailed.empty()) log("UserDefault: closed inside a transaction; its sets are undone");
    close();
}

void UserDefault::close() {
    sqlite3_finalize(m_select);
    sqlite3_finalize(m_upsert);
    sqlite3_close(m_db);
    m_select = m_upsert = nullptr;
    m_db = nullptr;
    m_transactionFailed.clear();
}

bool UserDefault::open(const std::string& path, Problem& problem) {
    m_path = path;
    // The second attempt runs on a fresh file, after the damaged one was replaced.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            problem = m_db ? failure("cannot open") : Problem{"out of memory"};
        else
            problem = checkOpenedStore();
        if (problem.text.empty()) return true;
        // Only a file that is truly damaged or foreign is moved aside: a locked, unreadable
        // or read-only store still holds the player's progress.
        if (!problem.damaged || path == ":memory:" || attempt == 1) {
            log("UserDefault: %s: %s", path.c_str(), problem.text.c_str());
            close();
            return false;
        }
        replaceDamaged(problem.text);
    }
    return false;
}

bool UserDefault::openReadOnly(const std::string& path) {
    if (!pathExists(path)) return false;
    m_path = path;
    const std::string ours = std::to_string(store_file::APPLICATION_ID);
    auto usable = [&](const std::string& name) {
        return sqlite3_open_v2(name.c_str(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
                   SQLITE_OK &&
               queryText(m_db, "PRAGMA quick_check") == "ok" &&
               queryText(m_db, "PRAGMA application_id") == ours && prepareStatements().text.empty();
    };
    bool opened = usable(path);
    // A store closed cleanly has no write-ahead log, and a read-only folder cannot hold the
    // index file a reader would make for one: such a file is read as it stands. Never when
    // another process holds the store's lock, whose writes that reading would not see.
    const int refusal = m_db ? sqlite3_errcode(m_db) : SQLITE_OK;
    if (!opened && (refusal == SQLITE_READONLY || refusal == SQLITE_CANTOPEN) && !pathExists(path + "-wal")) {
        close();
        opened = usable(fileUri(path, "immutable=1"));
    }
    if (!opened) {
        close();
        return false;
    }
    log("UserDefault: %s cannot be written; its values are read, and nothing new will be saved",
        path.c_str());
    return true;
}

UserDefault::Problem UserDefault::checkOpenedStore() {
    sqlite3_busy_timeout(m_db, 2000);
    // Only reads until the file is known to be ours: a file moved aside keeps its bytes.
    // The first read is what finds out that a file is not a database at all.
    std::string integrity = queryText(m_db, "PRAGMA quick_check");
    if (integrity.empty()) return failure("cannot check integrity");
    if (integrity != "ok") return {"integrity check failed: " + integrity, true};

    // Deciding whether the file is ours and making it ours is one write transaction, so two
    // processes opening one fresh file agree on who creates the table.
    if (!execute(m_db, "BEGIN IMMEDIATE;")) return failure("cannot lock the store");
    std::string applicationId = queryText(m_db, "PRAGMA application_id");
    std::string tableCount = queryText(m_db, "SELECT count(*) FROM sqlite_schema");
    Problem problem;
    if (applicationId.empty() || tableCount.empty())
        problem = failure("cannot read the schema");
    else if (applicationId != std::to_string(store_file::APPLICATION_ID) && tableCount != "0")
        problem = {"the database belongs to another program", true};
    else if (!store_file::createSchema(m_db))
        problem = failure("cannot create the table");
    if (!problem.text.empty() || !execute(m_db, "COMMIT;")) {
        if (problem.text.empty()) problem = failure("cannot create the table");
        execute(m_db, "ROLLBACK;");
        return problem;
    }
    if (!executeWhileBusy("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"))
        return failure("cannot configure");
    return prepareStatements();
}

UserDefault::Problem UserDefault::prepareStatements() {
    if (sqlite3_prepare_v3(m_db, "SELECT value FROM store WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                           &m_select, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(m_db,
                           "INSERT INTO store(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, SQLITE_PREPARE_PERSISTENT, &m_upsert, nullptr) != SQLITE_OK)
        return {std::string("the store's table is not as expected: ") + sqlite3_errmsg(m_db), true};
    return {};
}

UserDefault::Problem UserDefault::failure(const char* what) const {
    int code = sqlite3_errcode(m_db);
    bool damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    bool writeRefused = code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM;
    return {std::string(what) + ": " + sqlite3_errmsg(m_db), damaged, writeRefused};
}

// Switching to WAL needs the file to itself and, unlike other statements, does not wait out
// the busy timeout while another process is opening the same file.
bool UserDefault::executeWhileBusy(const char* sql) {
    constexpr int RETRY_MS = 5;
    constexpr int WAIT_MS = 2000;
    for (int waited = 0;; waited += RETRY_MS) {
        if (execute(m_db, sql)) return true;
        if (sqlite3_errcode(m_db) != SQLITE_BUSY || waited >= WAIT_MS) return false;
        ::usleep(RETRY_MS * 1000);
    }
}

// The salvage is written beside the damaged file and only then swapped in, so a kill part-way
// leaves either the damaged file (salvaged again at the next launch) or the salvaged store.
void UserDefault::replaceDamaged(const std::string& reason) {
    close();
    const std::vector<store_file::Row> rows = store_file::salvageRows(m_path);
    const std::string salvage = m_path + ".salvage";
    const bool salvaged = !rows.empty() && store_file::writeStore(salvage, rows);

    std::string aside;
    for (int n = 1;; ++n) {
        aside = m_path + ".damaged-" + std::to_string(n);
        if (!pathExists(aside) && !pathExists(aside + "-wal")) break;
    }
    // The write-ahead log belongs to the damaged file and goes with it; a fresh store must
    // never replay it.
    bool moved = std::rename(m_path.c_str(), aside.c_str()) == 0;
    if (pathExists(m_path + "-wal")) std::rename((m_path + "-wal").c_str(), (aside + "-wal").c_str());
    ::unlink((m_path + "-shm").c_str());
    if (!moved) {
        ::unlink(salvage.c_str());
        log("UserDefault: %s is damaged (%s) and cannot be moved aside", m_path.c_str(), reason.c_str());
        return;
    }
    const bool kept = salvaged && std::rename(salvage.c_str(), m_path.c_str()) == 0;
    log("UserDefault: %s is damaged (%s); moved it to %s and started a fresh store keeping %zu values that "
        "still read",
        m_path.c_str(), reason.c_str(), aside.c_str(), kept ? rows.size() : 0);
}

// ---- transactions -------------------------------------------------------------------------

UserDefault::Transaction::Transaction(UserDefault* store) : m_store(store), m_open(true) {
    m_store->beginTransaction();
}

UserDefault::Transaction::~Transaction() {
    if (m_open) m_store->endTransaction(false);
}

bool UserDefault::Transaction::commit() {
    if (!m_open) return false;
    m_open = false;
    return m_store->endTransaction(true);
}

// A transaction that cannot begin is still counted, as failed, so that its sets are refused
// rather than committed one by one.
void UserDefault::beginTransaction() {
    const bool outermost = m_transactionFailed.empty();
    const std::string savepoint = "SAVEPOINT nested" + std::to_string(m_transactionFailed.size()) + ";";
    const bool begun = m_db && execute(m_db, outermost ? "BEGIN IMMEDIATE;" : savepoint.c_str());
    if (!begun) log("UserDefault: cannot begin a transaction: %s", m_db ? sqlite3_errmsg(m_db) : "no store");
    m_transactionFailed.push_back(!begun);
}

bool UserDefault::endTransaction(bool commit) {
    const bool failed = m_transactionFailed.back();
    m_transactionFailed.pop_back();
    const bool outermost = m_transactionFailed.empty();
    const bool alive = m_db && !sqlite3_get_autocommit(m_db);
    bool committed = false;
    if (alive && outermost) {
        committed = commit && !failed && execute(m_db, "COMMIT;");
        if (!committed) execute(m_db, "ROLLBACK;");
    } else if (alive) {
        const std::string savepoint = "nested" + std::to_string(m_transactionFailed.size());
        committed = commit && !failed;
        if (!committed) execute(m_db, ("ROLLBACK TO " + savepoint + ";").c_str());
        execute(m_db, ("RELEASE " + savepoint + ";").c_str());
    }
    if (commit && !committed) log("UserDefault: a transaction was not committed; none of its sets are kept");
    return committed;
}

bool UserDefault::canSet() {
    if (!m_upsert) return false;
    if (m_transactionFailed.empty() || !sqlite3_get_autocommit(m_db)) return true;
    // SQLite ended the transaction itself (it does on some I/O errors): a set now would be
    // committed on its own, outside the group it belongs to.
    m_transactionFailed.assign(m_transactionFailed.size(), true);
    log("UserDefault: the transaction was lost; the set is refused");
    return false;
}

bool UserDefault::noteSet(bool committed) {
    if (!committed && !m_transactionFailed.empty()) m_transactionFailed.back() = true;
    return committed;
}

bool UserDefault::findValue(const std::string& key) const {
    if (!m_select) return false;
    sqlite3_bind_text(m_select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(m_select);
    if (rc == SQLITE_ROW) return sqlite3_column_type(m_select, 0) != SQLITE_NULL;
    if (rc != SQLITE_DONE) log("UserDefault: cannot read \"%s\": %s", key.c_str(), sqlite3_errmsg(m_db));
    return false;
}

bool UserDefault::commitValue(const std::string& key) {
    sqlite3_bind_text(m_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(m_upsert);
    sqlite3_reset(m_upsert);
    sqlite3_clear_bindings(m_upsert);
    if (rc == SQLITE_DONE) return noteSet(true);
    log("UserDefault: cannot save \"%s\": %s", key.c_str(), sqlite3_errmsg(m_db));
    return noteSet(false);
}

std::optional<long long> UserDefault::getInteger64ForKey(const std::string& key) const {
    std::optional<long long> value;
    if (findValue(key)) {
        if (sqlite3_column_type(m_select, 0) == SQLITE_INTEGER) {
            value = sqlite3_column_int64(m_select, 0);
        } else if (sqlite3_column_type(m_select, 0) == SQLITE_FLOAT) {
            const double real = sqlite3_column_double(m_select, 0);
            // 2^63 is the first double past the end of long long.
            if (real >= 9223372036854775808.0)
                value = LLONG_MAX;
            else if (real <= -9223372036854775808.0)
                value = LLONG_MIN;
            else if (!std::isnan(real))
                value = static_cast<long long>(real);
        }
    }
    sqlite3_reset(m_select);
    return value;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const std::optional<long long> value = getInteger64ForKey(key);
    return value ? *value != 0 : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    const std::optional<long long> value = getInteger64ForKey(key);
    if (!value) return defaultValue;
    return static_cast<int>(std::clamp<long long>(*value, INT_MIN, INT_MAX));
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    double value = findValue(key) ? sqlite3_column_double(m_select, 0) : defaultValue;
    sqlite3_reset(m_select);
    return value;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    std::string value = defaultValue;
    if (findValue(key)) {
        const unsigned char* text = sqlite3_column_text(m_select, 0);
        value.assign(reinterpret_cast<const char*>(text),
                     static_cast<size_t>(sqlite3_column_bytes(m_select, 0)));
    }
    sqlite3_reset(m_select);
    return value;
}

Data UserDefault::getDataForKey(const std::string& key, const Data& defaultValue) const {
    Data value = defaultValue;
    if (findValue(key)) {
        const void* bytes = sqlite3_column_blob(m_select, 0);
        value.copy(bytes, static_cast<size_t>(sqlite3_column_bytes(m_select, 0)));
    }
    sqlite3_reset(m_select);
    return value;
}

long long UserDefault::sumIntegersForNumberedKeys(const std::string& prefix, int lowest, int highest) const {
    if (!m_db) return 0;
    // GLOB's own characters in the prefix stand for themselves.
    std::string pattern;
    for (char c : prefix) {
        if (c == '*' || c == '?' || c == '[')
            pattern += std::string("[") + c + "]";
        else
            pattern += c;
    }
    pattern += "[0-9]*";
    sqlite3_stmt* sum = nullptr;
    long long total = 0;
    if (sqlite3_prepare_v2(m_db,
                           "SELECT coalesce(sum(max(min(value, ?4), ?3)), 0) FROM store WHERE key GLOB ?1 "
                           "AND substr(key, ?2 + 1) NOT GLOB '*[^0-9]*' "
                           "AND typeof(value) IN ('integer', 'real')",
                           -1, &sum, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(sum, 1, pattern.data(), static_cast<int>(pattern.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(sum, 2, static_cast<sqlite3_int64>(prefix.size()));
        sqlite3_bind_int(sum, 3, lowest);
        sqlite3_bind_int(sum, 4, highest);
        if (sqlite3_step(sum) == SQLITE_ROW)
            total = sqlite3_column_int64(sum, 0);
        else
            log("UserDefault: cannot sum \"%s<n>\": %s", prefix.c_str(), sqlite3_errmsg(m_db));
    }
    sqlite3_finalize(sum);
    return total;
}

bool UserDefault::setBoolForKey(const std::string& key, bool value) {
    return setIntegerForKey(key, value ? 1 : 0);
}

bool UserDefault::setIntegerForKey(const std::string& key, int value) {
    if (!canSet()) return noteSet(false);
    sqlite3_bind_int(m_upsert, 2, value);
    return commitValue(key);
}

bool UserDefault::setFloatForKey(const std::string& key, float value) {
    return setDoubleForKey(key, value);
}

bool UserDefault::setDoubleForKey(const std::string& key, double value) {
    if (!canSet()) return noteSet(false);
    sqlite3_bind_double(m_upsert, 2, value);
    return commitValue(key);
}

bool UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    if (!canSet()) return noteSet(false);
    sqlite3_bind_text(m_upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return commitValue(key);
}

bool UserDefault::setDataForKey(const std::string& key, const Data& value) {
    if (!canSet()) return noteSet(false);
    // An empty block is bound as a zero-length blob: a null pointer would store NULL, which
    // reads back as "never set".
    if (value.isNull())
        sqlite3_bind_zeroblob(m_upsert, 2, 0);
    else
        sqlite3_bind_blob(m_upsert, 2, value.getBytes(), static_cast<int>(value.getSize()), SQLITE_TRANSIENT);
    return commitValue(key);
}

}  // namespace engine
