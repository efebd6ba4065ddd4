// The help pages as the help dialog reads and shows them.
#include "MenusTest.h"
#include "engine/Utf8.h"
#include "menus/HelpTable.h"

namespace {

// Reads the help table through HelpTable::read, shipped or rewritten by the test, and checks the
// rows and the text that pageText picks from them for Chinese (true) or English (false).
class HelpPages : public MenusTest {};

TEST_F(HelpPages, TheShippedPagesReadInTableOrderWithTheirPicturesAndTexts) {
    const std::vector<HelpItem> pages = HelpTable::read();
    ASSERT_GE(pages.size(), 3u);
    for (size_t i = 0; i < pages.size(); ++i) {
        // Page numbers count from 1 and the index from 0, so a missing or misplaced row fails
        // here.
        EXPECT_EQ(pages[i].page, static_cast<int>(i) + 1);
        EXPECT_FALSE(pages[i].name.empty()) << i;
        EXPECT_EQ(HelpTable::pageText(pages[i], true), pages[i].chinese) << "shipped texts fit whole: " << i;
        EXPECT_EQ(HelpTable::pageText(pages[i], false), pages[i].english) << i;
    }
}

TEST_F(HelpPages, ALongTextIsCutToItsFirst299BytesWithoutSplittingACharacter) {
    std::string chinese;
    while (chinese.size() < 400) chinese += "怪物";  // three bytes a character
    const std::string english(400, 'a');
    art().write("Lua/helpTable.lua", "helpTable = { { page = 1, name = 'p.png', chinese = '" + chinese +
                                         "', english = '" + english + "' } }");
    const std::vector<HelpItem> pages = HelpTable::read();
    ASSERT_EQ(pages.size(), 1u);

    const std::string shownChinese = HelpTable::pageText(pages[0], true);
    EXPECT_EQ(shownChinese.size(), 297u) << "99 whole characters; the 100th would end past byte 299";
    EXPECT_EQ(chinese.compare(0, shownChinese.size(), shownChinese), 0);
    // A cut in the middle of a character would leave stray bytes and break this equality: 99
    // characters times 3 is 297.
    EXPECT_EQ(engine::utf8::countCharacters(shownChinese) * 3, shownChinese.size());
    // English letters take one byte, so the cut falls exactly on the limit of 299.
    EXPECT_EQ(HelpTable::pageText(pages[0], false), english.substr(0, 299));
}

TEST_F(HelpPages, AnEmptyTableHasNoPages) {
    art().write("Lua/helpTable.lua", "helpTable = {}");
    EXPECT_TRUE(HelpTable::read().empty());
}

}  // namespace
