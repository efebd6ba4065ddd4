// Design scripts on disk: plain and scrambled containers, the scrambling tool, and reading rows
// through LuaScript from the engine's search paths.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "FilePathsGuard.h"
#include "TempFolder.h"
#include "core/LuaScript.h"
#include "engine/FileUtils.h"
#include "engine/headless/MessageBoxRecorder.h"
#include "test_lua_capture.h"
#include "tools/Tools.h"

namespace {

namespace fs = std::filesystem;

// The member defaults double as the expected result for a row that is not a table. Floats are
// compared exactly, which holds because the same literals are read through the same conversion.
struct SampleRow {
    int id = 0;
    std::string name;
    float rate = 0.0f;
    int count = 0;
    bool flag = false;
    std::vector<int> drops;

    bool operator==(const SampleRow& o) const {
        return id == o.id && name == o.name && rate == o.rate && count == o.count && flag == o.flag &&
               drops == o.drops;
    }
};

void readSampleRow(const ELuna::LuaTable& row, SampleRow& record) {
    record.id = row.get<int>("id");
    record.name = row.get<char*>("name");
    record.rate = row.get<float>("rate");
    record.count = row.get<int>("count");
    record.flag = row.get<bool>("flag");
    ELuna::LuaTable drops = row.get<ELuna::LuaTable>("drops");
    // Resizing to the length of the list also cuts entries left in a reused record, and an absent
    // or empty list leaves no drops.
    record.drops.resize(drops.size());
    // Lua lists start at 1 and the vector at 0, hence the shift by one.
    for (int i = 1; i <= drops.size(); ++i) record.drops[i - 1] = drops.get<int>(i);
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class LuaContainer : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        // Every path below is built on this folder. With an empty path the tests would write into
        // the working directory, so they stop here.
        ASSERT_FALSE(m_folder.path().empty());
        engine::FileUtils::getInstance()->setSearchPaths({m_folder.path()});
    }

    // Runs the scrambling tool; its exit status.
    int scramble(const fs::path& in, const fs::path& out) const {
        // The single quotes keep paths with spaces together, and the tool's own messages are
        // discarded. The callers just compare the result with 0, because std::system returns a
        // wait status and not the plain exit code.
        const std::string command = std::string("'") + LANTERN_TOOLS_DIR + "/scramble' '" + in.string() +
                                    "' '" + out.string() + "' 2>/dev/null";
        return std::system(command.c_str());
    }

    // Places the fixture under Lua/ in the search path, where the script name "Lua/rows.lua" finds
    // it. copy_file refuses an existing target, so a test can install a given fixture once.
    fs::path installFixture(const char* name) const {
        const fs::path target = m_dir / "Lua" / name;
        fs::create_directories(target.parent_path());
        fs::copy_file(fs::path(LANTERN_FIXTURES_DIR) / "lua" / name, target);
        return target;
    }

    std::vector<SampleRow> readSample() const {
        std::vector<SampleRow> rows;
        LuaScript script("Lua/rows.lua");
        script.readRows("sampleTable", rows, readSampleRow);
        // Checks that reading left nothing on the Lua stack: every table handle taken on the way
        // has given its slot back.
        EXPECT_EQ(lua_gettop(script.state()), 0);
        return rows;
    }

    // Declaration order matters for these members: m_dir is initialised from m_folder and must
    // come after it.
    test_support::TempFolder m_folder{"lua_container"};
    test_support::FilePathsGuard m_paths;
    const fs::path m_dir = m_folder.path();
};

TEST_F(LuaContainer, PlainScriptReadsRowByRow) {
    installFixture("rows.lua");
    const std::vector<SampleRow> rows = readSample();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (SampleRow{1, "first", 12.5f, 12, true, {1100, 1104}}));
    EXPECT_EQ(rows[1], (SampleRow{2, "second", -3.9f, 0, false, {}}));
    EXPECT_EQ(rows[2], SampleRow{}) << "a row that is a number reads as defaults";
    EXPECT_EQ(rows[3], (SampleRow{4, "第四", 0.0f, 3, false, {1205}}));
    // The number row shows the position, then the slot it would have taken.
    EXPECT_EQ(boxTexts().at(0), "stack pos 3 is not a lua table!\n");
    EXPECT_EQ(boxTexts().at(1), "stack pos 2 is not a lua table!\n");
}

TEST_F(LuaContainer, ScrambledTwinReadsTheSameRows) {
    const fs::path plain = installFixture("rows.lua");
    const std::vector<SampleRow> plainRows = readSample();

    const fs::path scrambled = m_dir / "scrambled.lua";
    ASSERT_EQ(scramble(plain, scrambled), 0);
    const std::string bytes = readFile(scrambled);
    EXPECT_EQ(bytes.compare(0, 12, "byVexEncrypt"), 0);
    EXPECT_EQ(bytes.find("sampleTable"), std::string::npos) << "the chunk was not scrambled";
    // Moves the scrambled file over the plain one, so that the second read uses the same script
    // name and the caller needs no sign that the container changed.
    fs::rename(scrambled, plain);

    EXPECT_EQ(readSample(), plainRows);
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(LuaContainer, ScramblingRoundTripsEveryByteValue) {
    std::string everyByte;
    // Two rounds give 512 bytes, with each value at two positions, so a result that depends on the
    // position is covered as well.
    for (int round = 0; round < 2; ++round) {
        for (int byte = 0; byte < 256; ++byte) everyByte.push_back(static_cast<char>(byte));
    }
    writeFile(m_dir / "bytes.bin", everyByte);
    ASSERT_EQ(scramble(m_dir / "bytes.bin", m_dir / "bytes.scrambled"), 0);

    std::string scrambled = readFile(m_dir / "bytes.scrambled");
    ASSERT_EQ(scrambled.size(), everyByte.size() + 12);
    EXPECT_EQ(scrambled.substr(0, 12), "byVexEncrypt");
    std::string chunk = scrambled.substr(12);
    EXPECT_NE(chunk, everyByte);
    // Applying encrypt to the scrambled chunk gives back the original: the same call scrambles and
    // unscrambles. The 12 signature bytes are cut off first, because they are not part of the
    // chunk.
    Tools::encrypt(reinterpret_cast<unsigned char*>(&chunk[0]), chunk.size());
    EXPECT_EQ(chunk, everyByte);
}

TEST_F(LuaContainer, TheToolRefusesToScrambleTwiceOrWithoutInput) {
    writeFile(m_dir / "a.lua", "a = {}");
    ASSERT_EQ(scramble(m_dir / "a.lua", m_dir / "b.lua"), 0);
    // The output of the first run carries the signature, which is how the tool can tell that it is
    // already scrambled. It must fail without leaving a file at the target.
    EXPECT_NE(scramble(m_dir / "b.lua", m_dir / "c.lua"), 0);
    EXPECT_FALSE(fs::exists(m_dir / "c.lua"));
    EXPECT_NE(scramble(m_dir / "missing.lua", m_dir / "d.lua"), 0);
}

TEST_F(LuaContainer, TheToolGivenADirectorySaysSoAndExitsWithAFailure) {
    const fs::path errors = m_dir / "errors.txt";
    const std::string command = std::string("'") + LANTERN_TOOLS_DIR + "/scramble' '" + m_dir.string() +
                                "' '" + (m_dir / "out.lua").string() + "' 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    // WEXITSTATUS has a meaning only for a process that exited by itself, so this has to be
    // established first.
    ASSERT_TRUE(WIFEXITED(status)) << "the tool was ended by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(readFile(errors), "scramble: cannot read " + m_dir.string() + ": it is a directory\n");
    EXPECT_FALSE(fs::exists(m_dir / "out.lua"));
}

TEST_F(LuaContainer, ASignatureWrongInAnyByteRunsAsPlainTextAndFails) {
    const fs::path plain = installFixture("rows.lua");
    ASSERT_EQ(scramble(plain, m_dir / "good.lua"), 0);
    const std::string good = readFile(m_dir / "good.lua");
    for (size_t i = 0; i < 12; ++i) {
        std::string bad = good;
        // Flips one bit, which changes the case of one signature letter. Each round starts from
        // the good copy, so exactly one of the 12 bytes is wrong at a time.
        bad[i] ^= 0x20;
        writeFile(plain, bad);
        // Log and boxes are emptied in each round; otherwise the error of an earlier byte could
        // satisfy the checks for this one.
        m_log.clear();
        engine::headless::clearRecordedMessageBoxes();
        EXPECT_TRUE(readSample().empty()) << "byte " << i;
        EXPECT_TRUE(logged("dofile error: ")) << "byte " << i;
        EXPECT_EQ(boxTexts(), std::vector<std::string>{"sampleTable is not a lua table!\n"});
    }
}

TEST_F(LuaContainer, ShortFilesAndABareSignature) {
    const struct {
        const char* bytes;
        int rows;
    } cases[] = {
        {"t = {1,2,3}", 3},    // 11 bytes: too short for a signature, runs as it is
        {"byVexEncrypt", -1},  // the signature and an empty chunk: nothing runs, nothing fails
        {"", -1},
    };
    for (const auto& c : cases) {
        writeFile(m_dir / "short.lua", c.bytes);
        // A new state for each case: the t set by the first script would otherwise still be found
        // in the next two. A result of -1 stands for no table at all.
        lua_State* L = ELuna::openLua();
        Tools::doEncryptFile(L, (m_dir / "short.lua").c_str());
        lua_getglobal(L, "t");
        EXPECT_EQ(lua_istable(L, -1) ? static_cast<int>(lua_objlen(L, -1)) : -1, c.rows) << c.bytes;
        ELuna::closeLua(L);
    }
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(LuaContainer, APlainContainerIsNeverUnscrambled) {
    const fs::path plain = installFixture("rows.lua");
    ASSERT_EQ(scramble(plain, m_dir / "screen.lua"), 0);
    writeFile(m_dir / "Lua/rows.lua", readFile(m_dir / "screen.lua"));
    // The script is run while the object is being constructed, so the error is already in the log
    // on the next line. With Container::Plain the signature is not looked for and the scrambled
    // bytes go to Lua as they are.
    LuaScript script("Lua/rows.lua", LuaScript::Container::Plain);
    EXPECT_TRUE(logged("dofile error: "));
}

TEST_F(LuaContainer, AMissingScriptEmptiesTheRecords) {
    // The list starts filled, to show that a script that cannot be found clears old records
    // instead of leaving them as they were.
    std::vector<SampleRow> rows(3);
    rows[0].id = 9;
    LuaScript script("Lua/none.lua");
    script.readRows("sampleTable", rows, readSampleRow);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"sampleTable is not a lua table!\n"});
    // A missing file shows up through the absent table, not as a run error in the log.
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(LuaContainer, RowsFillLeadingRecordsInPlaceAndCutTheTail) {
    // Two scripts may fill one list: what the first wrote stays unless the second writes it.
    installFixture("rows.lua");
    std::vector<SampleRow> rows(6);
    // The reader below fills in just the name, so this count must survive. The record at index 5
    // lies beyond the script's four rows and must be cut off.
    rows[1].count = 77;
    rows[5].id = 6;
    LuaScript script("Lua/rows.lua");
    script.readRows("sampleTable", rows, [](const ELuna::LuaTable& row, SampleRow& record) {
        record.name = row.get<char*>("name");
    });
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].name, "first");
    EXPECT_EQ(rows[1].count, 77);

    std::vector<int> positions;
    // The callback also runs for the row that is a number, with an invalid handle, and that row is
    // part of the count: 4 rows, but positions 1, 2 and 4. Positions start at 1, as in Lua.
    const int count = script.forEachRow("sampleTable", [&](const ELuna::LuaTable& row, int position) {
        if (row.isValid()) positions.push_back(position);
    });
    EXPECT_EQ(count, 4);
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 4}));

    // Reads a single global table by key, without going through rows.
    const ELuna::LuaTable base = script.global("sampleBase");
    EXPECT_EQ(base.get<int>("attack"), 30);
    EXPECT_EQ(base.get<int>("level"), 5);
}

}  // namespace
