// Outside settings: the environment wins over "settings.ini", which wins over the default.
#include <stdlib.h>

#include "GameTest.h"
#include "core/Settings.h"
#include "engine/FileUtils.h"

namespace {

// The name in the file, the environment variable and the value used when neither is set.
constexpr SettingDecl kPlain{"test.plain", "LANTERN_TEST_PLAIN", "fallback", false};

class SettingsTest : public GameTest {
protected:
    void TearDown() override {
        // The environment belongs to the whole process, so a variable left set would override the
        // file in later tests.
        unsetenv(kPlain.environment);
        GameTest::TearDown();
    }
    void writeFile(const std::string& text) {
        ASSERT_TRUE(
            engine::FileUtils::getInstance()->writeStringToFile(text, writablePath() + Settings::FILE_NAME));
        // Settings keeps what it has read, so without this a new file would go unseen.
        Settings::reload();
    }
};

TEST_F(SettingsTest, FileLinesAreReadAsTheyShouldBe) {
    struct Case {
        const char* file;
        const char* expected;
    };
    // Spaces and a carriage return around the value are dropped, only the first equals sign splits
    // the line, and the last of two equal names wins. A name with nothing after the equals sign
    // gives an empty value, not the fallback.
    const Case cases[] = {
        {"", "fallback"},
        {"test.plain = from file\n", "from file"},
        {"  test.plain=spaced  \r\n", "spaced"},
        {"# test.plain = commented\n", "fallback"},
        {"test.plain = first\ntest.plain = last\n", "last"},
        {"test.plain\n", "fallback"},
        {"test.plain = a = b\n", "a = b"},
        {"test.plain =\n", ""},
        {"other = x\n", "fallback"},
    };
    for (const Case& c : cases) {
        writeFile(c.file);
        EXPECT_EQ(Settings::get(kPlain), c.expected) << "file: " << c.file;
    }
}

TEST_F(SettingsTest, TheEnvironmentOverridesTheFileEvenWhenEmpty) {
    writeFile("test.plain = from file\n");
    setenv(kPlain.environment, "from env", 1);
    EXPECT_EQ(Settings::get(kPlain), "from env");
    // Set but empty still counts as set, unlike a variable that is absent.
    setenv(kPlain.environment, "", 1);
    EXPECT_EQ(Settings::get(kPlain), "");
}

TEST_F(SettingsTest, AChangedFileIsReadAfterReloadOnly) {
    writeFile("test.plain = one\n");
    EXPECT_EQ(Settings::get(kPlain), "one");
    // Written directly, because writeFile() would also reload.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("test.plain = two\n",
                                                                    writablePath() + Settings::FILE_NAME));
    EXPECT_EQ(Settings::get(kPlain), "one");
    Settings::reload();
    EXPECT_EQ(Settings::get(kPlain), "two");
}

TEST_F(SettingsTest, ALineWithoutEqualsIsLoggedByNumberWithoutItsText) {
    writeFile("ok = 1\nsecret-looking-line\n");
    // The value does not matter; the call makes sure the file has been read before the log is
    // searched.
    Settings::get(kPlain);
    EXPECT_TRUE(logContains("line 2"));
    EXPECT_FALSE(logContains("secret-looking-line"));
}

}  // namespace
