// The store's schema, and salvaging the rows of a damaged store file.
#include "StoreFile.h"

#include <unistd.h>

#include <algorithm>

namespace engine::store_file {

namespace {

// Copies key and value rows out of a damaged SQLite store and into a new one. salvageRows reads
// the table from both ends and returns the rows it could reach in key order; writeStore puts rows
// into a fresh file within one transaction. Row carries the SQLite type of the value, which
// decides the field readRow fills and the call bindRow makes. createSchema stamps the application
// id that salvageRows demands before it reads any rows.
Row readRow(sqlite3_stmt* statement) {
    Row row;
    row.key.assign(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                   static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    // The type is asked for before the value, since SQLite leaves it undefined once a column
    // access has converted the value.
    row.type = sqlite3_column_type(statement, 1);
    switch (row.type) {
        case SQLITE_INTEGER:
            row.integer = sqlite3_column_int64(statement, 1);
            break;
        case SQLITE_FLOAT:
            row.real = sqlite3_column_double(statement, 1);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const void* bytes = sqlite3_column_blob(statement, 1);
            row.bytes.assign(static_cast<const char*>(bytes),
                             static_cast<size_t>(sqlite3_column_bytes(statement, 1)));
            break;
        }
        default:
            break;
    }
    return row;
}

// Appends rows in the scan's order until the scan fails or `more` says no.
template <typename Keep>
void scan(sqlite3* db, const char* sql, std::vector<Row>& rows, Keep more) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            Row row = readRow(statement);
            if (!more(row)) break;
            if (row.type != SQLITE_NULL) rows.push_back(std::move(row));
        }
    }
    sqlite3_finalize(statement);
}

bool bindRow(sqlite3_stmt* insert, const Row& row) {
    // SQLITE_STATIC makes SQLite use the row's bytes without copying them, so the row must stay
    // unchanged until the statement has run.
    sqlite3_bind_text(insert, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC);
    switch (row.type) {
        case SQLITE_INTEGER:
            return sqlite3_bind_int64(insert, 2, row.integer) == SQLITE_OK;
        case SQLITE_FLOAT:
            return sqlite3_bind_double(insert, 2, row.real) == SQLITE_OK;
        case SQLITE_TEXT:
            return sqlite3_bind_text(insert, 2, row.bytes.data(), static_cast<int>(row.bytes.size()),
                                     SQLITE_STATIC) == SQLITE_OK;
        default:
            return sqlite3_bind_blob(insert, 2, row.bytes.data(), static_cast<int>(row.bytes.size()),
                                     SQLITE_STATIC) == SQLITE_OK;
    }
}

bool insertRows(sqlite3* db, const std::vector<Row>& rows) {
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO store(key, value) VALUES(?1, ?2)", -1, &insert,
                           nullptr) != SQLITE_OK)
        return false;
    bool ok = true;
    for (const Row& row : rows) {
        ok = bindRow(insert, row) && sqlite3_step(insert) == SQLITE_DONE;
        // A statement that has been stepped must be reset before it can be bound again.
        sqlite3_reset(insert);
        if (!ok) break;
    }
    sqlite3_finalize(insert);
    return ok;
}

}  // namespace

std::string queryText(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        // The text belongs to the statement, so it is copied before finalize. A failed query, no
        // row and a null value all give the same empty string.
        if (text) result = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(statement);
    return result;
}

bool execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool createSchema(sqlite3* db) {
    // WITHOUT ROWID keeps the rows in key order in one tree, so the ordered scans in salvageRows
    // need no sort and deliver rows until they hit the damage.
    const std::string schema =
        "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; "
        "PRAGMA application_id=" +
        std::to_string(APPLICATION_ID) + ";";
    return execute(db, schema.c_str());
}

std::vector<Row> salvageRows(const std::string& path) {
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        queryText(db, "PRAGMA application_id") == std::to_string(APPLICATION_ID)) {
        scan(db, "SELECT key, value FROM store ORDER BY key", rows, [](const Row&) { return true; });
        const std::vector<Row>::size_type forward = rows.size();
        const std::string lastForwardKey = forward ? rows.back().key : std::string();
        // With keys a to f and damage at c and d, the first scan yields a, b and this one f, e,
        // which the reverse turns into a, b, e, f. After a complete first scan it stops at its
        // first row.
        scan(db, "SELECT key, value FROM store ORDER BY key DESC", rows,
             [&](const Row& row) { return forward == 0 || row.key > lastForwardKey; });
        // The backward scan came in descending order; a row found by both scans stops it.
        std::reverse(rows.begin() + static_cast<std::ptrdiff_t>(forward), rows.end());
    }
    // sqlite3_open_v2 can hand back a handle even when it fails, so close runs either way.
    sqlite3_close(db);
    return rows;
}

bool writeStore(const std::string& path, const std::vector<Row>& rows) {
    ::unlink(path.c_str());
    ::unlink((path + "-journal").c_str());
    sqlite3* db = nullptr;
    // BEGIN comes before the schema so that the table, the id and the rows are committed together.
    bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                  SQLITE_OK &&
              execute(db, "BEGIN IMMEDIATE;") && createSchema(db) && insertRows(db, rows) &&
              execute(db, "COMMIT;");
    sqlite3_close(db);
    // The previous file at path is already gone, so a failure leaves neither the old store nor a
    // partial new one.
    if (!ok) ::unlink(path.c_str());
    return ok;
}

}  // namespace engine::store_file
