// Texts: every language key the game looks up has both a Chinese and an English text, and the
// help pages and loading tips are there in both languages. The keys come from the calls in the
// game's sources and from the screens that will look them up.
#include <dirent.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "DataTest.h"

namespace shipped {
namespace {

// Keys looked up by screens, toasts and dialogs, whether or not their code is in yet.
const std::vector<std::string>& screenKeys() {
    static const std::vector<std::string> keys = {
        "Persion001",
        "Persion002",
        "Persion003",
        "NewEnemyIntroduce001",
        "gamescene_killEnemys",
        "gamescene_star1",
        "gamescene_star2",
        "gamescene_star3",
        "mission_reward",
        "LevelUplevel",
        "LevelUphp",
        "LevelUpattack",
        "LevelUpdefense",
        "LevelUptip",
        "LevelUptip2",
        "HomeScene004",
        "ChartBoost",
        "Recharge001",
        "Recharge1",
        "Recharge2",
        "Recharge3",
        "Recharge4",
        "Store010",
        "Store011",
        "Store013",
        "login_load",
        "login_name",
        "login_word",
        "Buddy",
        "shop_gold",
        "shop_consumables",
        "shop_weapons",
        "shop_headware",
        "shop_armors",
        "shop_backpieces",
        "shop_magic",
        "shop_video",
        "shop_equip",
    };
    return keys;
}

// Walks the folder tree and adds to the caller's set, so a key used in several sources is kept
// once. A folder that cannot be opened adds nothing and raises no failure.
void gatherSourceKeys(const std::string& folder, std::set<std::string>& keys) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    // Matches only calls whose whole argument is one string literal: getLanguageByInfo("Buddy")
    // yields Buddy, while a key passed in a variable is not found and has to be listed in
    // screenKeys. The re delimiter is needed because the pattern itself contains a parenthesis
    // followed by a quote, which would end a plain raw string.
    static const std::regex lookup(R"re(getLanguageByInfo\(\s*"([^"]+)"\s*\))re");
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // Following these two entries would recurse into the same folder or its parent without
        // end.
        if (name == "." || name == "..") continue;
        const std::string path = folder + "/" + name;
        if (entry->d_type == DT_DIR) {
            gatherSourceKeys(path, keys);
            continue;
        }
        // The length test must come first: for a shorter name size() - 4 would wrap around and
        // substr would throw.
        if (name.size() < 4 ||
            (name.substr(name.size() - 4) != ".cpp" && name.substr(name.size() - 2) != ".h"))
            continue;
        std::ifstream in(path);
        // The file is matched as one string, so a call broken across lines is still found.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), lookup), end; it != end; ++it)
            keys.insert((*it)[1]);
    }
    ::closedir(dir);
}

using LanguageTableTest = DataTest;

TEST_P(LanguageTableTest, EveryLookedUpKeyHasBothTexts) {
    std::set<std::string> keys(screenKeys().begin(), screenKeys().end());
    gatherSourceKeys(std::string(LANTERN_SOURCE_DIR) + "/Classes", keys);
    for (const std::string& key : keys) {
        const auto text = data().texts.find(key);
        // A missing key is reported and skipped, so one run lists every missing key and the
        // lookups below never use the end iterator.
        if (text == data().texts.end()) {
            ADD_FAILURE() << "language key \"" << key << "\" missing";
            continue;
        }
        EXPECT_FALSE(text->second.chinese.empty()) << "language key \"" << key << "\" chinese";
        EXPECT_FALSE(text->second.english.empty()) << "language key \"" << key << "\" english";
    }
}

TEST_P(LanguageTableTest, KeysAreUnique) {
    std::set<std::string> seen;
    // Uses languageKeys because it keeps duplicates, which the texts map merges. insert reports
    // false for a key already seen, so the failure names the later row, counted from 1.
    for (size_t i = 0; i < data().languageKeys.size(); ++i)
        EXPECT_TRUE(seen.insert(data().languageKeys[i]).second)
            << at("language", static_cast<int>(i) + 1, "key") << " \"" << data().languageKeys[i]
            << "\" twice: the later row is never read";
}

using HelpAndLoadingTest = DataTest;

TEST_P(HelpAndLoadingTest, HelpPagesHaveAPictureAndBothTexts) {
    // Without this stop an empty table would pass, as the loop would have nothing to check.
    ASSERT_FALSE(data().helpPages.empty()) << "helpTable has no rows";
    for (size_t i = 0; i < data().helpPages.size(); ++i) {
        const HelpPage& page = data().helpPages[i];
        const int row = static_cast<int>(i) + 1;
        EXPECT_FALSE(page.name.empty()) << at("helpTable", row, "name");
        EXPECT_FALSE(page.chinese.empty()) << at("helpTable", row, "chinese");
        EXPECT_FALSE(page.english.empty()) << at("helpTable", row, "english");
        // The dialog cuts the text to 299 bytes, which can split a character.
        EXPECT_LE(page.chinese.size(), 299u) << at("helpTable", row, "chinese");
        // The limit counts bytes and is inclusive: 299 pass, 300 fail. In UTF-8 most Chinese
        // characters take three bytes, so 99 of them fill 297 bytes and a hundredth is too many.
        EXPECT_LE(page.english.size(), 299u) << at("helpTable", row, "english");
    }
}

TEST_P(HelpAndLoadingTest, ThirtyFourLoadingTipsInBothLanguages) {
    // A wrong count does not end the test, so the rows that are there are still checked for both
    // texts.
    EXPECT_EQ(data().loadingTips.size(), 34u) << "loadingTipsTable rows";
    for (size_t i = 0; i < data().loadingTips.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        EXPECT_FALSE(data().loadingTips[i].chinese.empty()) << at("loadingTipsTable", row, "chinese");
        EXPECT_FALSE(data().loadingTips[i].english.empty()) << at("loadingTipsTable", row, "english");
    }
}

// googletest runs TEST_P bodies only for suites that are instantiated, so a new fixture alias
// needs its own line here.
SHIPPED_DATA_SUITE(LanguageTableTest);
SHIPPED_DATA_SUITE(HelpAndLoadingTest);

}  // namespace
}  // namespace shipped
