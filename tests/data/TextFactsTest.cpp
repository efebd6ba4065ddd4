// Texts that state facts of the data: a monster, theme or level a text names is the one the
// data has there, the numbers of a level's goal and of a mission are the ones the rules count,
// and the shop says every bonus an item gives. The monster names come from the monster table
// itself, so a renamed monster keeps the checks honest.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "DataTest.h"
#include "PlayOutlook.h"
#include "core/ThingType.h"

namespace shipped {
namespace {

// A monster name and the monster rows it stands for: the row itself and its versions in later
// themes, whose names put the theme before it ("Frost Frog", "雪山青蛙怪").
struct MonsterName {
    std::string text;
    bool english = false;
    std::set<int> ids;
};

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<MonsterName> monsterNames(const ShippedData& data) {
    static const std::vector<std::string> kEnglishThemes = {"Desert ", "Canyon ", "Frost "};
    static const std::vector<std::string> kChineseThemes = {"沙漠", "峡谷", "雪山"};
    std::vector<MonsterName> names;
    for (const auto& entry : data.monsters) {
        for (bool english : {true, false}) {
            const std::string& own = english ? entry.second.Englishname : entry.second.name;
            if (own.empty() || entry.first >= 7000) continue;  // bonus-stage chests have no names
            MonsterName name{own, english, {}};
            for (const auto& other : data.monsters) {
                const std::string& theirs = english ? other.second.Englishname : other.second.name;
                bool same = theirs == own;
                for (const std::string& theme : english ? kEnglishThemes : kChineseThemes)
                    same = same || theirs == theme + own;
                if (same) name.ids.insert(other.first);
            }
            names.push_back(name);
        }
    }
    // Longest first, so that "Sand Ghost" is read before "Ghost" can match inside it.
    std::sort(names.begin(), names.end(),
              [](const MonsterName& a, const MonsterName& b) { return a.text.size() > b.text.size(); });
    return names;
}

// The spellings of an English name in running text: singular and plural.
std::vector<std::string> spellings(const std::string& name) {
    std::vector<std::string> forms = {name, name + "s", name + "es"};
    if (name.size() > 1 && name.back() == 'y') forms.push_back(name.substr(0, name.size() - 1) + "ies");
    if (name.size() > 2 && name.compare(name.size() - 2, 2, "us") == 0)
        forms.push_back(name.substr(0, name.size() - 2) + "i");
    std::sort(forms.begin(), forms.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return forms;
}

// The monster rows the names in `text` stand for, one set per name found; the names found are
// blanked out of `text`.
std::vector<std::set<int>> namedMonsters(const std::vector<MonsterName>& names, std::string& text) {
    std::vector<std::set<int>> found;
    for (const MonsterName& name : names) {
        const std::vector<std::string> forms =
            name.english ? spellings(lower(name.text)) : std::vector<std::string>{name.text};
        for (const std::string& form : forms) {
            const std::string haystack = name.english ? lower(text) : text;
            for (size_t at = haystack.find(form); at != std::string::npos; at = haystack.find(form, at + 1)) {
                const size_t end = at + form.size();
                if (name.english &&
                    ((at > 0 && isWordChar(text[at - 1])) || (end < text.size() && isWordChar(text[end]))))
                    continue;
                found.push_back(name.ids);
                std::fill(text.begin() + at, text.begin() + end, ' ');
            }
        }
    }
    return found;
}

std::vector<int> numbersIn(const std::string& text) {
    std::vector<int> numbers;
    for (size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        numbers.push_back(std::stoi(text.substr(i, end - i)));
        i = end;
    }
    return numbers;
}

// The theme of a level row and the words that name each theme in the texts.
int themeOfRow(int row) {
    return row > kOwnLevels ? 4 : (row - 1) / 20;
}
const std::vector<std::vector<std::string>>& themeWords() {
    static const std::vector<std::vector<std::string>> words = {
        {"森林", "forest"},         {"沙漠", "desert"},         {"峡谷", "canyon"},
        {"雪山", "冰封", "frozen"}, {"天空之岛", "sky island"},
    };
    return words;
}

std::set<int> monstersOfRow(const GameLevelItem& level) {
    std::set<int> ids(level.enemyId.begin(), level.enemyId.end());
    if (level.bossId != 0) ids.insert(level.bossId);
    if (level.skybossId != 0) ids.insert(level.skybossId);
    return ids;
}

bool meets(const std::set<int>& a, const std::set<int>& b) {
    for (int id : a)
        if (b.count(id)) return true;
    return false;
}

// Checks one text told of a level row: the monsters it names are on the row, the themes it
// names are the row's. Returns the monster sets it names.
std::vector<std::set<int>> expectTextFitsRow(const std::vector<MonsterName>& names, const std::string& text,
                                             const GameLevelItem& level, int row, const std::string& where) {
    std::string rest = text;
    std::vector<std::set<int>> named = namedMonsters(names, rest);
    const std::set<int> present = monstersOfRow(level);
    for (const std::set<int>& ids : named)
        EXPECT_TRUE(meets(ids, present)) << where << " names monster " << *ids.begin() << ", which level row "
                                         << row << " does not have: \"" << text << "\"";
    rest = lower(rest);
    for (int theme = 0; theme < static_cast<int>(themeWords().size()); ++theme)
        for (const std::string& word : themeWords()[theme])
            EXPECT_TRUE(theme == themeOfRow(row) || rest.find(word) == std::string::npos)
                << where << " names the theme of \"" << word << "\" on a level of another theme: \"" << text
                << "\"";
    return named;
}

using LevelTextTest = DataTest;

TEST_P(LevelTextTest, MapTextsNameTheRowsMonstersAndTheme) {
    const std::vector<MonsterName> names = monsterNames(data());
    for (int row = 1; row <= static_cast<int>(data().levels.size()); ++row) {
        const GameLevelItem& level = data().levels[row - 1];
        for (const auto& text : {std::make_pair("name.chinese", &level.name.chinese),
                                 std::make_pair("name.english", &level.name.english),
                                 std::make_pair("describe.chinese", &level.describe.chinese),
                                 std::make_pair("describe.english1", &level.describe.english)})
            expectTextFitsRow(names, *text.second, level, row, at("mapTable", row, text.first));
    }
}

TEST_P(LevelTextTest, LessonTextsNameTheLevelsMonstersAndTheme) {
    const std::vector<MonsterName> names = monsterNames(data());
    for (int row = 1;
         row <= static_cast<int>(data().tips.size()) && row <= static_cast<int>(data().levels.size());
         ++row) {
        const TipsItem& tips = data().tips[row - 1];
        const GameLevelItem& level = data().levels[row - 1];
        std::vector<std::pair<std::string, std::string>> texts = {{"chinese", tips.chinese},
                                                                  {"english", tips.english}};
        for (int n = 1; n <= TipsItem::kTalkListCount; ++n) {
            if (tips.talk(n).empty()) continue;
            texts.emplace_back("talk list " + std::to_string(n) + " chinese", tips.talk(n).front().chinese);
            texts.emplace_back("talk list " + std::to_string(n) + " english", tips.talk(n).front().english);
        }
        for (const auto& text : texts)
            expectTextFitsRow(names, text.second, level, row, at("tipsTable", row, text.first));
    }
}

TEST_P(LevelTextTest, GoalSentencesStateTheWinRule) {
    const std::vector<MonsterName> names = monsterNames(data());
    for (int row = 1; row <= static_cast<int>(data().levels.size()); ++row) {
        const GameLevelItem& level = data().levels[row - 1];
        const bool bossRule = level.winType == 1 && level.winFactor != -1 &&
                              (level.winFactor == level.bossId || level.winFactor == level.skybossId);
        for (const auto& text : {std::make_pair("describe.chinese", &level.describe.chinese),
                                 std::make_pair("describe.english1", &level.describe.english)}) {
            const std::string where = at("mapTable", row, text.first);
            std::string rest = *text.second;
            const std::vector<std::set<int>> named = namedMonsters(names, rest);
            bool namesTheFactor = false;
            for (const std::set<int>& ids : named)
                namesTheFactor = namesTheFactor || ids.count(level.winFactor);
            if (bossRule || (level.winType == 1 && level.winFactor != -1)) {
                EXPECT_TRUE(namesTheFactor) << where << " does not name monster " << level.winFactor
                                            << ", whose kills win the level: \"" << *text.second << "\"";
            }
            if (bossRule) continue;
            const std::vector<int> numbers = numbersIn(*text.second);
            const int goal = level.winType == 2 ? static_cast<int>(level.gameOverTime) : level.winValue;
            EXPECT_TRUE(!numbers.empty() && numbers.back() == goal)
                << where << " should end on the goal " << goal << ": \"" << *text.second << "\"";
            // A drop of gold holds several coins: counting drops as coins misstates the goal.
            if (level.winType == 3 && goldValue(data(), level.winFactor) > 1) {
                for (const std::string& wrong :
                     {std::to_string(goal) + " coins", std::to_string(goal) + "个金币"})
                    EXPECT_EQ(text.second->find(wrong), std::string::npos)
                        << where << ": each drop of item " << level.winFactor << " holds "
                        << goldValue(data(), level.winFactor) << " coins, not one: \"" << *text.second
                        << "\"";
            }
        }
    }
}

using MissionTextTest = DataTest;

TEST_P(MissionTextTest, TextsStateTheTargetAndTheMonsterCounted) {
    const std::vector<MonsterName> names = monsterNames(data());
    for (size_t i = 0; i < data().missions.size(); ++i) {
        const MissionTableDate& m = data().missions[i];
        const int row = static_cast<int>(i) + 1;
        // The boss missions name their level; the others their target.
        const int target = m.kind() == 9 ? m.subValue() : m.content;
        for (const auto& text :
             {std::make_pair("chinese", &m.chinese), std::make_pair("english", &m.english)}) {
            const std::string where = at("missionTable", row, text.first);
            for (int number : numbersIn(*text.second))
                EXPECT_EQ(number, target) << where << ": \"" << *text.second << "\"";
            if (m.kind() != 4 && m.kind() != 7) continue;
            std::string rest = *text.second;
            bool namesTheKind = false;
            for (const std::set<int>& ids : namedMonsters(names, rest))
                namesTheKind = namesTheKind || ids.count(m.subValue() * 100);
            EXPECT_TRUE(namesTheKind)
                << where << " does not name monster " << m.subValue() * 100 << ", which missiontype "
                << m.missiontype << " counts: \"" << *text.second << "\"";
        }
    }
}

// The numbers an item's description must state: its flat bonuses and rates, and for
// consumables the amount, the rate and the duration they work with.
std::vector<int> itemNumbers(const ThingItem& item) {
    std::vector<int> numbers;
    auto add = [&numbers](double value) {
        if (value != 0) numbers.push_back(static_cast<int>(std::lround(value)));
    };
    add(item.attack);
    add(item.attackRate * 100);
    add(item.defense);
    add(item.defenseRate * 100);
    add(item.hp);
    add(item.hpRate * 100);
    if (item.type == ThingType_HpPotion || item.type == ThingType_AttackBuff ||
        item.type == ThingType_DefenseBuff) {
        add(item.addValue);
        add(item.addValueRate * 100);
    }
    if (item.type == ThingType_AttackBuff || item.type == ThingType_DefenseBuff) add(item.disTime);
    return numbers;
}

using ShopTextTest = DataTest;

TEST_P(ShopTextTest, DescriptionsStateEveryBonusOfTheItem) {
    for (size_t i = 0; i < data().shop.size(); ++i) {
        const ShopItemData& row = data().shop[i];
        const ThingItem* item = data().item(row.id);
        if (!item) continue;  // reported by the shop table checks
        for (const auto& text : {std::make_pair("Description.chinese", &row.Description.chinese),
                                 std::make_pair("Description.english", &row.Description.english),
                                 std::make_pair("", &item->describe)}) {
            const std::string where = *text.first ? at("shopTable", static_cast<int>(i) + 1, text.first)
                                                  : atId("itemTable", row.id, "describe");
            const std::vector<int> stated = numbersIn(*text.second);
            for (int number : itemNumbers(*item))
                EXPECT_NE(std::find(stated.begin(), stated.end(), number), stated.end())
                    << where << " leaves out " << number << ": \"" << *text.second << "\"";
        }
    }
}

SHIPPED_DATA_SUITE(LevelTextTest);
SHIPPED_DATA_SUITE(MissionTextTest);
SHIPPED_DATA_SUITE(ShopTextTest);

}  // namespace
}  // namespace shipped
