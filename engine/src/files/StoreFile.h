// The key-value store's file below the UserDefault class: the schema that marks a database as
// the store, and getting what still reads out of a damaged one into a fresh file.
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

namespace engine::store_file {

// Marks a database as this store so that another program's database is never taken for it.
constexpr int APPLICATION_ID = 0x4c414e54;  // "LANT"

// The first column of the first row of a query, as text; empty on error or no row.
std::string queryText(sqlite3* db, const char* sql);
bool execute(sqlite3* db, const char* sql);
// Creates the store's table if it is missing and marks the file as the store. The caller holds
// a write transaction, so that two processes opening one fresh file never both create it.
bool createSchema(sqlite3* db);

// One stored value with its SQLite type, as read out of a damaged file.
struct Row {
    std::string key;
    int type = SQLITE_NULL;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT or SQLITE_BLOB
    sqlite3_int64 integer = 0;
    double real = 0;
    std::string bytes;  // text or blob
};

// Every row that still reads from the store file at `path`, in key order. A damaged page stops
// a scan, so the keys are scanned from both ends and only the rows behind the damage are lost.
// Nothing when the file is not this store's.
std::vector<Row> salvageRows(const std::string& path);

// Writes `rows` into a new store file at `path`, replacing whatever was there, in one
// transaction; false (nothing usable left at `path`) on failure.
bool writeStore(const std::string& path, const std::vector<Row>& rows);

}  // namespace engine::store_file
