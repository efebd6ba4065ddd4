// The key-value store on SQLite: opening, the damage check, typed reads and committed writes.
#include "engine/UserDefault.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Marks a database as this store so that another program's database is never taken for it.
constexpr int APPLICATION_ID = 0x4c414e54;  // "LANT"

std::unique_ptr<UserDefault>& instanceSlot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

bool pathExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// The first column of the first row of a query, as text; empty on error or no row.
std::string queryText(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        if (text) result = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(statement);
    return result;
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
    if (open(path)) return;
    log("UserDefault: cannot open a store at %s; values are kept in memory for this run", path.c_str());
    if (!open(":memory:")) log("UserDefault: cannot open an in-memory store either; nothing will be kept");
}

UserDefault::~UserDefault() {
    close();
}

void UserDefault::close() {
    sqlite3_finalize(m_select);
    sqlite3_finalize(m_upsert);
    sqlite3_close(m_db);
    m_select = m_upsert = nullptr;
    m_db = nullptr;
}

bool UserDefault::open(const std::string& path) {
    m_path = path;
    // The second attempt runs on a fresh file, after the damaged one was moved aside.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Problem problem;
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            problem = {m_db ? sqlite3_errmsg(m_db) : "out of memory", false};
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
        moveAside(problem.text);
    }
    return false;
}

UserDefault::Problem UserDefault::checkOpenedStore() {
    sqlite3_busy_timeout(m_db, 2000);
    // Only reads until the file is known to be ours: a file moved aside keeps its bytes.
    // The first read is what finds out that a file is not a database at all.
    std::string integrity = queryText(m_db, "PRAGMA quick_check");
    if (integrity.empty()) return failure("cannot check integrity");
    if (integrity != "ok") return {"integrity check failed: " + integrity, true};

    std::string applicationId = queryText(m_db, "PRAGMA application_id");
    std::string tableCount = queryText(m_db, "SELECT count(*) FROM sqlite_schema");
    if (applicationId.empty() || tableCount.empty()) return failure("cannot read the schema");
    if (applicationId != std::to_string(APPLICATION_ID)) {
        if (tableCount != "0") return {"the database belongs to another program", true};
        std::string create =
            "CREATE TABLE store(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; PRAGMA application_id=" +
            std::to_string(APPLICATION_ID) + ";";
        if (!execute(create.c_str())) return failure("cannot create the table");
    }
    if (!execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;")) return failure("cannot configure");

    if (sqlite3_prepare_v3(m_db, "SELECT value FROM store WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                           &m_select, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(m_db,
                           "INSERT INTO store(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, SQLITE_PREPARE_PERSISTENT, &m_upsert, nullptr) != SQLITE_OK)
        return {std::string("the store's table is not as expected: ") + sqlite3_errmsg(m_db), true};
    return {};
}

bool UserDefault::execute(const char* sql) {
    char* error = nullptr;
    int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &error);
    sqlite3_free(error);
    return rc == SQLITE_OK;
}

UserDefault::Problem UserDefault::failure(const char* what) const {
    int code = sqlite3_errcode(m_db);
    bool damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    return {std::string(what) + ": " + sqlite3_errmsg(m_db), damaged};
}

void UserDefault::moveAside(const std::string& reason) {
    close();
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
    if (moved)
        log("UserDefault: %s is damaged (%s); moved it to %s and started a fresh store", m_path.c_str(),
            reason.c_str(), aside.c_str());
    else
        log("UserDefault: %s is damaged (%s) and cannot be moved aside", m_path.c_str(), reason.c_str());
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
    if (rc == SQLITE_DONE) return true;
    log("UserDefault: cannot save \"%s\": %s", key.c_str(), sqlite3_errmsg(m_db));
    return false;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    bool value = findValue(key) ? sqlite3_column_int64(m_select, 0) != 0 : defaultValue;
    sqlite3_reset(m_select);
    return value;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    int value = findValue(key) ? sqlite3_column_int(m_select, 0) : defaultValue;
    sqlite3_reset(m_select);
    return value;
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

bool UserDefault::setBoolForKey(const std::string& key, bool value) {
    return setIntegerForKey(key, value ? 1 : 0);
}

bool UserDefault::setIntegerForKey(const std::string& key, int value) {
    if (!m_upsert) return false;
    sqlite3_bind_int(m_upsert, 2, value);
    return commitValue(key);
}

bool UserDefault::setFloatForKey(const std::string& key, float value) {
    return setDoubleForKey(key, value);
}

bool UserDefault::setDoubleForKey(const std::string& key, double value) {
    if (!m_upsert) return false;
    sqlite3_bind_double(m_upsert, 2, value);
    return commitValue(key);
}

bool UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    if (!m_upsert) return false;
    sqlite3_bind_text(m_upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return commitValue(key);
}

bool UserDefault::setDataForKey(const std::string& key, const Data& value) {
    if (!m_upsert) return false;
    // An empty block is bound as a zero-length blob: a null pointer would store NULL, which
    // reads back as "never set".
    if (value.isNull())
        sqlite3_bind_zeroblob(m_upsert, 2, 0);
    else
        sqlite3_bind_blob(m_upsert, 2, value.getBytes(), static_cast<int>(value.getSize()), SQLITE_TRANSIENT);
    return commitValue(key);
}

}  // namespace engine
