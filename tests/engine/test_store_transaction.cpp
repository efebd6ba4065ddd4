// Transactions of the key-value store: sets grouped so that they are kept together or not at
// all, what a getter sees while one is open, and how transactions nest.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "TempFolder.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

using engine::FileUtils;
using engine::UserDefault;
using test_support::TempFolder;
using Transaction = engine::UserDefault::Transaction;

namespace {

// Checks grouped sets from two sides: through the store's own getters, and through a second,
// read-only SQLite connection that sees only what has been committed to the file. The fixture
// seeds gold and gameLevel with 1, so the number read back tells a kept set from an undone one. An
// uncommitted transaction is undone when its C++ scope ends, so the braces in the tests decide
// when that happens, and the outside reads are placed before or after them for that reason.
class UserDefaultTransactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old instance goes before the path changes, so that getInstance below opens a store
        // in this test's own folder.
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setWritablePath(folder.path());
        store = UserDefault::getInstance();
        store->setIntegerForKey("gold", 1);
        store->setIntegerForKey("gameLevel", 1);
    }
    // Runs before the fixture's members are destroyed, so the store is closed while its folder
    // still exists.
    void TearDown() override { UserDefault::destroyInstance(); }

    // What another connection, as another process would, reads for `key`; -1 when missing.
    int readElsewhere(const std::string& key) const {
        sqlite3* db = nullptr;
        sqlite3_open_v2((folder.path() + UserDefault::FILE_NAME).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM store WHERE key = ?1", -1, &select, nullptr);
        sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // A failed open or prepare also ends as -1, because stepping a null statement gives an
        // error code, not SQLITE_ROW.
        const int value = sqlite3_step(select) == SQLITE_ROW ? sqlite3_column_int(select, 0) : -1;
        // The statement goes first: sqlite3_close refuses with SQLITE_BUSY while one is still
        // open.
        sqlite3_finalize(select);
        sqlite3_close(db);
        return value;
    }

    TempFolder folder;
    UserDefault* store = nullptr;
};

TEST_F(UserDefaultTransactionTest, CommittedSetsAreKeptTogether) {
    Transaction transaction(store);
    EXPECT_TRUE(store->setIntegerForKey("gold", 999));
    EXPECT_TRUE(store->setIntegerForKey("gameLevel", 50));
    EXPECT_EQ(store->getIntegerForKey("gold"), 999) << "a getter inside sees the transaction's sets";
    EXPECT_EQ(readElsewhere("gold"), 1) << "nobody else sees them before the commit";
    EXPECT_TRUE(transaction.commit());
    EXPECT_FALSE(transaction.commit()) << "a second commit does nothing";

    EXPECT_EQ(readElsewhere("gold"), 999);
    // Reopening makes the next read come from the file, not from anything the old instance held.
    UserDefault::destroyInstance();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("gameLevel"), 50);
}

TEST_F(UserDefaultTransactionTest, AnUncommittedTransactionKeepsNoneOfItsSets) {
    {
        Transaction transaction(store);
        store->setIntegerForKey("gold", 999);
        // userName had no value before, so undoing this set must leave the key missing, not
        // restore an older value.
        store->setStringForKey("userName", "new");
    }
    EXPECT_EQ(store->getIntegerForKey("gold"), 1);
    EXPECT_EQ(store->getStringForKey("userName", "<missing>"), "<missing>");
    EXPECT_TRUE(store->setIntegerForKey("gold", 2)) << "sets after it are committed one by one again";
    EXPECT_EQ(readElsewhere("gold"), 2);
}

TEST_F(UserDefaultTransactionTest, NestedTransactionsAreKeptOrUndoneOnTheirOwn) {
    const struct {
        const char* label;
        bool commitInner;
        bool commitOuter;
        int gold;       // set by the outer transaction
        int gameLevel;  // set by the inner one
    } cases[] = {
        {"both committed", true, true, 999, 50},
        {"inner undone, outer committed", false, true, 999, 1},
        {"inner committed, outer undone", true, false, 1, 1},
        {"both undone", false, false, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The row before may have left 999 and 50 behind, so each row starts from 1 and 1 again.
        store->setIntegerForKey("gold", 1);
        store->setIntegerForKey("gameLevel", 1);
        {
            Transaction outer(store);
            store->setIntegerForKey("gold", 999);
            {
                Transaction inner(store);
                store->setIntegerForKey("gameLevel", 50);
                if (c.commitInner) {
                    EXPECT_TRUE(inner.commit());
                }
            }
            EXPECT_EQ(readElsewhere("gameLevel"), 1) << "an inner commit waits for the outer one";
            if (c.commitOuter) {
                EXPECT_TRUE(outer.commit());
            }
        }
        // Both scopes have ended here. In the third row the inner commit returned true, yet
        // gameLevel reads 1, because undoing the outer transaction takes the inner one with it.
        EXPECT_EQ(readElsewhere("gold"), c.gold);
        EXPECT_EQ(readElsewhere("gameLevel"), c.gameLevel);
    }
}

}  // namespace
