// Which language the game speaks and the texts it finds by key.
#include <cstdlib>

#include "engine/Application.h"
#include "test_tables_fixture.h"

namespace {

class LanguageTexts : public TablesTest {
protected:
    // Prepares the stored choice and the device language before it asks for the instance, because
    // the language is settled when the instance is created. With an instance already alive, the
    // new values count only after init(). A null choice leaves the key unwritten.
    Language* languageWith(const char* stored, LanguageIndex device) {
        if (stored) engine::UserDefault::getInstance()->setStringForKey("language", stored);
        // Captures by value: the source stays installed after this function returns and its
        // parameter is gone.
        Language::setDeviceLanguageSource([device] { return device; });
        return Language::getInstance();
    }
};

TEST_F(LanguageTexts, StoredChoiceWinsAndAnythingElseFollowsTheDevice) {
    useFixtureSet("basic");
    // Only the exact codes "en" and "ch" override the device. "EN" fails because of its case and
    // "fr" and "def" because they are unknown, so these rows expect whatever the device reports.
    const struct {
        const char* stored;  // null: never stored
        LanguageIndex device;
        LanguageIndex expected;
    } cases[] = {
        {nullptr, LANGUAGE_CHINESE, LANGUAGE_CHINESE}, {nullptr, LANGUAGE_ENGLISH, LANGUAGE_ENGLISH},
        {"en", LANGUAGE_CHINESE, LANGUAGE_ENGLISH},    {"ch", LANGUAGE_ENGLISH, LANGUAGE_CHINESE},
        {"fr", LANGUAGE_CHINESE, LANGUAGE_CHINESE},    {"fr", LANGUAGE_ENGLISH, LANGUAGE_ENGLISH},
        {"def", LANGUAGE_ENGLISH, LANGUAGE_ENGLISH},   {"EN", LANGUAGE_CHINESE, LANGUAGE_CHINESE},
    };
    for (const auto& c : cases) {
        // Each row needs a new Language, since the choice is made at creation, and a store without
        // the key. The file is removed after the store object is dropped, so the next object
        // cannot pick up the choice of the previous row.
        Language::destroyInstance();
        engine::UserDefault::destroyInstance();
        std::remove((folder() + engine::UserDefault::FILE_NAME).c_str());
        Language* language = languageWith(c.stored, c.device);
        EXPECT_EQ(language->getLanguageIndex(), c.expected)
            << (c.stored ? c.stored : "(unset)") << " " << c.device;
        EXPECT_EQ(language->isChinese(), c.expected == LANGUAGE_CHINESE);
    }
}

TEST_F(LanguageTexts, InitTakesUpANewStoredChoice) {
    useFixtureSet("basic");
    Language* language = languageWith(nullptr, LANGUAGE_CHINESE);
    ASSERT_TRUE(language->isChinese());
    engine::UserDefault::getInstance()->setStringForKey("language", "en");
    // init() reads the store again on the living instance, so pointers held by callers stay good.
    language->init();
    EXPECT_FALSE(language->isChinese());

    // Setting the index changes the instance in memory and does not write to the store, which
    // still holds "en" afterwards.
    language->setLanguageIndex(LANGUAGE_CHINESE);
    EXPECT_TRUE(language->isChinese());
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("language"), "en")
        << "the caller stores it";
}

TEST_F(LanguageTexts, LookupGivesTheFirstRowsTextInTheCurrentLanguage) {
    useFixtureSet("basic");
    Language* language = languageWith("ch", LANGUAGE_ENGLISH);
    const struct {
        const char* key;
        const char* chinese;
        const char* english;
    } cases[] = {
        {"HomeScene004", "开始", "Play"},
        {"Store010", "金币不足", "Not enough gold"},  // present twice: the first row
        {"gamescene_star1", "一星", "1"},             // a number as text
        {"store010", "", ""},                         // keys match byte for byte
        {"Missing", "", ""},
        {"", "", ""},
    };
    // The same instance is switched back and forth, which shows that the language is applied at
    // lookup and not fixed when the table is read. Unknown keys give an empty text in both
    // languages.
    for (const auto& c : cases) {
        language->setLanguageIndex(LANGUAGE_CHINESE);
        EXPECT_EQ(language->getLanguageByInfo(c.key), c.chinese) << c.key;
        language->setLanguageIndex(LANGUAGE_ENGLISH);
        EXPECT_EQ(language->getLanguageByInfo(c.key), c.english) << c.key;
    }
}

TEST_F(LanguageTexts, TheTableIsReadOnceAndAMissingTableGivesEmptyTexts) {
    Language* language = languageWith("en", LANGUAGE_ENGLISH);
    // No table has been written yet. The first lookup tries to read it, reports the failure in one
    // message box and gives an empty text.
    EXPECT_EQ(language->getLanguageByInfo("HomeScene004"), "");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"language is not a lua table!\n"});

    writeScript("Lua/language.lua",
                R"(language = {{key = "HomeScene004", chinese = "开始", english = "Play"}})");
    // The failed attempt counts as the one read: although the script now exists, this instance
    // does not look at it. Destroying the instance is what allows another read.
    EXPECT_EQ(Language::getInstance()->getLanguageByInfo("HomeScene004"), "") << "read once per process";
    Language::destroyInstance();
    EXPECT_EQ(Language::getInstance()->getLanguageByInfo("HomeScene004"), "Play");
}

// The smallest concrete application: the lifecycle callbacks have to be overridden but do nothing
// here, since the test needs just the language report.
class ReportingApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST_F(LanguageTexts, TheRunningApplicationReportsTheDeviceLanguage) {
    useFixtureSet("basic");
    // No device source is installed in this test, so the answer has to come from this object. It
    // must stay alive through the whole loop.
    ReportingApplication application;
    for (engine::LanguageType reported : {engine::LanguageType::CHINESE, engine::LanguageType::ENGLISH}) {
        application.setCurrentLanguage(reported);
        Language::destroyInstance();
        EXPECT_EQ(Language::getInstance()->getLanguageIndex(),
                  reported == engine::LanguageType::CHINESE ? LANGUAGE_CHINESE : LANGUAGE_ENGLISH);
    }
}

TEST_F(LanguageTexts, WithoutAPlatformReportTheDeviceLanguageIsTheProcessLocale) {
    useFixtureSet("basic");
    const char* const variables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved[3];
    // Remembers whether a variable was set, because an unset variable and an empty one have to be
    // restored differently.
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* value = std::getenv(variables[i]);
        had[i] = value != nullptr;
        if (value) saved[i] = value;
    }
    // The first non-empty variable decides, in the order LC_ALL, LC_MESSAGES, LANG. In the second
    // row the empty LC_ALL is passed over and "zh_TW" beats the "en_US" after it. The region does
    // not matter for Chinese, and with all three empty the result is English.
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        LanguageIndex expected;
    } cases[] = {
        {"zh_CN.UTF-8", "en_US", "en_US", LANGUAGE_CHINESE},
        {"", "zh_TW", "en_US", LANGUAGE_CHINESE},
        {"", "", "en_GB.UTF-8", LANGUAGE_ENGLISH},
        {"", "", "zh_CN", LANGUAGE_CHINESE},
        {"", "", "", LANGUAGE_ENGLISH},
    };
    for (const auto& c : cases) {
        ::setenv("LC_ALL", c.all, 1);
        ::setenv("LC_MESSAGES", c.messages, 1);
        ::setenv("LANG", c.lang, 1);
        Language::destroyInstance();
        EXPECT_EQ(Language::getInstance()->getLanguageIndex(), c.expected)
            << c.all << "|" << c.messages << "|" << c.lang;
    }
    // The environment belongs to the whole process, so later tests would otherwise run under the
    // locale of the last row.
    for (int i = 0; i < 3; ++i) {
        if (had[i]) {
            ::setenv(variables[i], saved[i].c_str(), 1);
        } else {
            ::unsetenv(variables[i]);
        }
    }
}

}  // namespace
