// File lookup through search paths, whole-file reads, atomic writes and folder handling.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "FilePathsGuard.h"
#include "TempFolder.h"
#include "engine/FileUtils.h"

using engine::Data;
using engine::FileUtils;
using test_support::FilePathsGuard;
using test_support::TempFolder;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    FileUtils* files = FileUtils::getInstance();
    FilePathsGuard guard;
    TempFolder folder;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
    folder.write("first/both.txt", "from first");
    folder.write("second/both.txt", "from second");
    folder.write("second/only.txt", "only second");
    // The second entry has no trailing separator, as "<writable>assets" is built.
    files->setSearchPaths({folder.path() + "first/", folder.path() + "second"});

    struct Case {
        const char* name;
        std::string expectedPath;
        std::string expectedText;
    } cases[] = {
        {"both.txt", folder.path() + "first/both.txt", "from first"},
        {"only.txt", folder.path() + "second/only.txt", "only second"},
        {"missing.txt", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files->fullPathForFilename(c.name), c.expectedPath);
        EXPECT_EQ(files->getStringFromFile(c.name), c.expectedText);
        EXPECT_EQ(files->isFileExist(c.name), !c.expectedPath.empty());
    }
}

TEST_F(FileUtilsTest, SettingSearchPathsReplacesThem) {
    folder.write("first/both.txt", "from first");
    folder.write("second/both.txt", "from second");
    files->setSearchPaths({folder.path() + "first"});
    files->setSearchPaths({folder.path() + "second"});
    EXPECT_EQ(files->getSearchPaths(), std::vector<std::string>{folder.path() + "second/"});
    EXPECT_EQ(files->getStringFromFile("both.txt"), "from second");

    files->addSearchPath(folder.path() + "first", true);
    EXPECT_EQ(files->getStringFromFile("both.txt"), "from first");
}

// The game searches "assets" relative to where it was started; the full path of a file found
// there is passed back to reads that search again, so it must not be taken as relative twice.
TEST_F(FileUtilsTest, FullPathsFromRelativeSearchPathsCanBeReadBack) {
    folder.write("assets/Lua/table.lua", "t = {}");
    char* previous = ::getcwd(nullptr, 0);
    ASSERT_NE(previous, nullptr);
    ASSERT_EQ(::chdir(folder.path().c_str()), 0);
    files->setSearchPaths({"assets"});
    ASSERT_EQ(::chdir(previous), 0);
    std::free(previous);

    const std::string full = files->fullPathForFilename("Lua/table.lua");
    EXPECT_EQ(full, folder.path() + "assets/Lua/table.lua");
    EXPECT_EQ(files->getStringFromFile(full), "t = {}");
    EXPECT_EQ(files->getSearchPaths(), std::vector<std::string>{folder.path() + "assets/"});
}

TEST_F(FileUtilsTest, AbsoluteNamesAreUsedAsIs) {
    std::string path = folder.write("a/file.bin", "x");
    files->setSearchPaths({folder.path() + "elsewhere"});
    EXPECT_EQ(files->fullPathForFilename(path), path);
    EXPECT_EQ(files->getStringFromFile(path), "x");
    EXPECT_TRUE(files->getDataFromFile(folder.path() + "a/nothing.bin").isNull());
}

TEST_F(FileUtilsTest, AFolderIsNotAFile) {
    folder.write("sub/inner.txt", "");
    files->setSearchPaths({folder.path()});
    EXPECT_EQ(files->fullPathForFilename("sub"), "");
    EXPECT_FALSE(files->isFileExist("sub"));
    EXPECT_TRUE(files->getDataFromFile("sub").isNull());
}

TEST_F(FileUtilsTest, ReadsEveryByteIncludingZeros) {
    std::string bytes("a\0b\0\xff", 5);
    bytes += std::string(200000, 'z');  // longer than one read buffer
    std::string path = folder.write("blob.bin", bytes);
    Data data = files->getDataFromFile(path);
    ASSERT_EQ(data.getSize(), bytes.size());
    EXPECT_EQ(data.toString(), bytes);
}

TEST_F(FileUtilsTest, WritesReplaceTheFileAndLeaveNoTemporaryBehind) {
    std::string path = folder.path() + "save.json";
    ASSERT_TRUE(files->writeStringToFile("old contents that are longer", path));
    ASSERT_TRUE(files->writeDataToFile(Data("new", 3), path));
    EXPECT_EQ(files->getStringFromFile(path), "new");
    EXPECT_EQ(files->listFiles(folder.path()), std::vector<std::string>{"save.json"});
}

TEST_F(FileUtilsTest, AnEmptyWriteMakesAnEmptyFile) {
    std::string path = folder.path() + "empty";
    ASSERT_TRUE(files->writeDataToFile(Data(), path));
    EXPECT_TRUE(files->isFileExist(path));
    EXPECT_TRUE(files->getDataFromFile(path).isNull());
}

TEST_F(FileUtilsTest, AWriteIntoAMissingFolderFailsAndLeavesNothing) {
    EXPECT_FALSE(files->writeStringToFile("x", folder.path() + "no/such/file"));
    EXPECT_TRUE(files->listFiles(folder.path()).empty());
}

TEST_F(FileUtilsTest, CreateDirectoryMakesEveryMissingLevel) {
    std::string deep = folder.path() + "image/anim/more";
    EXPECT_TRUE(files->createDirectory(deep));
    EXPECT_TRUE(files->isDirectoryExist(deep));
    EXPECT_TRUE(files->createDirectory(deep + "/"));  // existing, trailing separator

    folder.write("plain", "x");
    EXPECT_FALSE(files->createDirectory(folder.path() + "plain/below"));
}

TEST_F(FileUtilsTest, RemoveFileReportsWhetherAFileWent) {
    std::string path = folder.write("gone.txt", "x");
    EXPECT_TRUE(files->removeFile(path));
    EXPECT_FALSE(files->isFileExist(path));
    EXPECT_FALSE(files->removeFile(path));
}

TEST_F(FileUtilsTest, ListFilesGivesSortedNamesAndNothingForAMissingFolder) {
    folder.write("b.txt", "");
    folder.write("a.txt", "");
    folder.write("c/d.txt", "");
    EXPECT_EQ(files->listFiles(folder.path()), (std::vector<std::string>{"a.txt", "b.txt", "c"}));
    EXPECT_TRUE(files->listFiles(folder.path() + "missing").empty());
}

TEST_F(FileUtilsTest, WritablePathEndsInASeparatorAndIsCreated) {
    files->setWritablePath(folder.path() + "user/data");
    std::string writable = files->getWritablePath();
    EXPECT_EQ(writable, folder.path() + "user/data/");
    EXPECT_TRUE(files->isDirectoryExist(writable));
}

}  // namespace
