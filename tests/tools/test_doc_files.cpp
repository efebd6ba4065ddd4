// Files the game writes under the writable path: where they land, replacing, failures, and the
// byte copy into fixed buffers.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ToolsTest.h"
#include "tools/Tools.h"

namespace {

class DocFilesTest : public ToolsTest {
protected:
    // A file that cannot be read gives an empty string, so a missing file fails the comparison
    // with the expected bytes.
    std::string contents(const std::string& relative) const {
        std::ifstream in(writablePath() + relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace

TEST_F(DocFilesTest, OpensInsideAFolderItCreates) {
    FILE* file = Tools::openDocFile("saves/slot", "a.bin", "wb+");
    ASSERT_NE(file, nullptr);
    fputs("xy", file);
    // Closing flushes the buffered bytes to the file; read before that, it could still look empty.
    fclose(file);
    EXPECT_EQ(contents("saves/slot/a.bin"), "xy");
}

TEST_F(DocFilesTest, WithoutAFolderOpensStraightUnderTheWritablePath) {
    FILE* file = Tools::openDocFile("", "top.txt", "wb+");
    ASSERT_NE(file, nullptr);
    fclose(file);
    EXPECT_TRUE(std::ifstream(writablePath() + "top.txt").good());
}

TEST_F(DocFilesTest, AFileThatCannotBeOpenedIsLoggedAndGivesNothing) {
    // A plain file takes the folder's name, so the folder cannot be made and nothing can be opened
    // below it.
    std::ofstream(writablePath() + "blocker") << "a file where the folder should be";
    EXPECT_EQ(Tools::openDocFile("blocker", "a.bin", "wb+"), nullptr);
    EXPECT_TRUE(logContains("openDocFile failed: " + writablePath() + "blocker/a.bin"));

    // Saving meets the same obstacle and has to return quietly, leaving the blocking file as it
    // was.
    Tools::saveData("blocker", "a.bin", reinterpret_cast<const unsigned char*>("abc"), 3);
    EXPECT_EQ(contents("blocker"), "a file where the folder should be");
}

TEST_F(DocFilesTest, SaveDataReplacesTheWholeFile) {
    const unsigned char first[] = {1, 2, 3, 4, 5, 6};
    // Shorter than the first, so four old bytes would remain after these two if the file were
    // overwritten without being cut.
    const unsigned char second[] = {0, 9};
    Tools::saveData("data", "blob", first, sizeof first);
    Tools::saveData("data", "blob", second, sizeof second);
    // The length is given because the data begins with a zero byte, which would otherwise end the
    // string at once.
    EXPECT_EQ(contents("data/blob"), std::string("\0\x09", 2));
}

TEST(VectorTochar, CopiesTheLengthAndZeroFillsWhatTheListLacks) {
    struct Case {
        std::vector<unsigned char> bytes;
        size_t length;
        std::vector<unsigned char> expected;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, 4, {1, 2, 3, 4}},
        {{1, 2, 3, 4}, 2, {1, 2}},
        {{1, 2}, 4, {1, 2, 0, 0}},
        {{}, 3, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The 0xEE filling differs from zero, so bytes that were really cleared can be told from
        // bytes never written: {1, 2} copied at length 4 must give 1, 2, 0, 0 and leave the fifth
        // byte at 0xEE.
        std::vector<unsigned char> buffer(c.length + 1, 0xEE);  // one guard byte past the length
        Tools::vectorTochar(c.bytes, buffer.data(), c.length);
        EXPECT_EQ(std::vector<unsigned char>(buffer.begin(), buffer.begin() + c.length), c.expected);
        EXPECT_EQ(buffer[c.length], 0xEE) << "wrote past the length";
    }
    Tools::vectorTochar({1, 2}, nullptr, 2);  // an absent buffer is left alone
}
