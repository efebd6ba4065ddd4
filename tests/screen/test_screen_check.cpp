// The screen check on small scenes made for it: each rule where it must fire and where it must
// not, and the faults it exists for, each made on purpose (a text longer than its box, a picture
// left out, a picture drawn over what must be seen), named by screen and node.
#include <functional>
#include <string>
#include <vector>

#include "GameTest.h"
#include "PictureTable.h"
#include "ScreenCheck.h"
#include "engine/ActionInterval.h"
#include "engine/Armature.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/MenuItemLabel.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

using namespace engine;
using screen_check::FindingKind;
using screen_check::PictureTable;
using screen_check::ScreenFinding;

namespace {

// A game object owning buttons, as a dialog does: buttons of two owners may overlap.
class FixtureDialog : public Node {
public:
    static FixtureDialog* create() {
        auto* dialog = new FixtureDialog;
        dialog->init();
        dialog->autorelease();
        return dialog;
    }
};

constexpr const char* kFont = "fonts/arialbd.ttf";
// A made picture, 768x1024; the fixture's tables say which of it is opaque.
constexpr const char* kPicture = "image/png/map1_bg0.png";

Label* text(Node* parent, const std::string& words, const Vec2& at, const Size& box = Size::ZERO) {
    Label* label = Label::createWithTTF(words, kFont, 24, box);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

MenuItem* button(Node* parent, const std::string& words, const Vec2& at) {
    MenuItem* item = MenuItemLabel::create(Label::createWithTTF(words, kFont, 24));
    item->setPosition(at);
    Menu* menu = Menu::create(item);
    menu->setPosition(Vec2::ZERO);
    parent->addChild(menu);
    return item;
}

// A table that knows the fixture picture as one opaque or see-through cell grid.
PictureTable tableWithPicture(bool opaque) {
    std::string table = "picture " + std::string(kPicture) + " 768 1024 256\n";
    for (int row = 0; row < 4; ++row) table += std::string(3, opaque ? '#' : '.') + "\n";
    return PictureTable(LANTERN_BUILT_ASSETS_DIR, table);
}

// A picture 200x200 points centred on `at`, drawn above what was added before it.
Sprite* picture(Node* parent, const Vec2& at) {
    Sprite* sprite = Sprite::create(kPicture);
    sprite->setScale(200.0f / 768, 200.0f / 1024);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

struct Expected {
    FindingKind kind;
    std::string node;  // a part of the finding's node name
};

struct Case {
    const char* name;
    std::function<void(Scene*)> build;
    std::vector<Expected> expected;
    bool opaquePicture = true;
};

class ScreenCheck : public GameTest {
protected:
    std::vector<ScreenFinding> check(const Case& c) {
        Scene* scene = Scene::create();
        c.build(scene);
        runScene(scene);
        step();
        return screen_check::checkScreen(c.name, tableWithPicture(c.opaquePicture));
    }
};

const Vec2 kMiddle(384, 512);

const std::vector<Case> kCases = {
    {"texts and buttons apart",
     [](Scene* s) {
         text(s, "Hello", {200, 800});
         text(s, "World", {200, 700});
         button(s, "Start", {384, 300});
         button(s, "Shop", {384, 200});
     },
     {}},
    {"a picture left out",
     [](Scene* s) {
         Armature* model = Armature::create("no_such_model");
         model->setPosition(kMiddle);
         s->addChild(model);
     },
     {{FindingKind::Placeholder, "Armature"}}},
    {"a text longer than its box",
     [](Scene* s) { text(s, "A sentence far too long for its small box here", kMiddle, Size(120, 30)); },
     {{FindingKind::TextPastBox, "\"A sentence far too long"}}},
    {"a text that fits its box", [](Scene* s) { text(s, "Fits", kMiddle, Size(120, 30)); }, {}},
    {"a text past the window's right edge",
     [](Scene* s) {
         text(s, "Running off the edge", {760, 512});
     },
     {{FindingKind::TextPastWindow, "\"Running off the edge\""}}},
    {"two texts over each other",
     [](Scene* s) {
         text(s, "Buy", kMiddle);
         text(s, "$0.99", kMiddle + Vec2(10, 4));
     },
     {{FindingKind::TextsOverlap, "\"Buy\""}}},
    {"a text and its shadow",
     [](Scene* s) {
         text(s, "Victory", kMiddle + Vec2(2, -2))->setColor(Color3B::BLACK);
         text(s, "Victory", kMiddle);
     },
     {}},
    {"texts on touching lines",
     [](Scene* s) {
         Label* top = text(s, "Top line", kMiddle);
         text(s, "Next line", kMiddle - Vec2(0, top->getContentSize().height));
     },
     {}},
    {"a button past the window's bottom",
     [](Scene* s) {
         button(s, "Low", {384, 5});
     },
     {{FindingKind::TextPastWindow, "\"Low\""}, {FindingKind::ButtonPastWindow, "MenuItemLabel"}}},
    {"two buttons of one dialog over each other",
     [](Scene* s) {
         FixtureDialog* dialog = FixtureDialog::create();
         s->addChild(dialog);
         button(dialog, "Repeat", kMiddle);
         button(dialog, "Next", kMiddle + Vec2(30, 0));
     },
     {{FindingKind::TextsOverlap, "\"Repeat\""},
      {FindingKind::ButtonsOverlap, "FixtureDialog > MenuItemLabel"}}},
    {"a text under a panel put over its screen",
     [](Scene* s) {
         text(s, "Tip", kMiddle);
         s->addChild(LayerColor::create(Color4B(0, 0, 0, 255), 768, 1024));
     },
     {}},
    {"a text under an opaque picture of another game object",
     [](Scene* s) {
         text(s, "Tip", kMiddle);
         FixtureDialog* dialog = FixtureDialog::create();
         s->addChild(dialog);
         picture(dialog, kMiddle);
     },
     {}},
    {"a text moving over another",
     [](Scene* s) {
         text(s, "-25", kMiddle);
         text(s, "-40", kMiddle + Vec2(6, 6))->runAction(MoveBy::create(1, Vec2(0, 40)));
     },
     {}},
    {"two buttons under another screen's picture",
     [](Scene* s) {
         FixtureDialog* dialog = FixtureDialog::create();
         s->addChild(dialog);
         button(dialog, "Repeat", kMiddle);
         button(dialog, "Next", kMiddle + Vec2(30, 0));
         picture(s, kMiddle);
     },
     {}},
    {"a text over an opaque picture",
     [](Scene* s) {
         picture(s, kMiddle);
         text(s, "Tip", kMiddle);
     },
     {}},
    {"a text moved under an opaque picture",
     [](Scene* s) {
         text(s, "Tip", kMiddle);
         picture(s, kMiddle);
     },
     {{FindingKind::Covered, "\"Tip\""}}},
    {"a text under a picture clear where it lies",
     [](Scene* s) {
         text(s, "Tip", kMiddle);
         picture(s, kMiddle);
     },
     {},
     false},
    {"a text beside an opaque picture",
     [](Scene* s) {
         text(s, "Tip", kMiddle + Vec2(0, 200));
         picture(s, kMiddle);
     },
     {}},
};

TEST_F(ScreenCheck, FindsWhatEachFixtureBreaksAndNothingElse) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<ScreenFinding> findings = check(c);
        std::string found = screen_check::describeAll(findings);
        ASSERT_EQ(findings.size(), c.expected.size()) << found;
        for (size_t i = 0; i < findings.size(); ++i) {
            EXPECT_EQ(findings[i].kind, c.expected[i].kind) << found;
            EXPECT_NE(findings[i].node.find(c.expected[i].node), std::string::npos) << found;
            EXPECT_EQ(findings[i].screen, c.name);
            EXPECT_EQ(findings[i].description().rfind(std::string(c.name) + ": ", 0), 0u);
        }
    }
}

TEST_F(ScreenCheck, TheAssertionNamesTheScreenAndEveryFinding) {
    Scene* scene = Scene::create();
    text(scene, "A sentence far too long for its small box here", kMiddle, Size(120, 30));
    runScene(scene);
    step();
    const ::testing::AssertionResult result = screen_check::screenIsClean("result en");
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("result en: text-past-box: Label \"A sentence"),
              std::string::npos)
        << result.message();
}

TEST(PictureTable, ReadsTheMadeArtsTableAndKnowsItsPictures) {
    const PictureTable& table = PictureTable::madeArt();
    EXPECT_TRUE(table.knows(std::string(LANTERN_BUILT_ASSETS_DIR) + kPicture));
    EXPECT_FALSE(table.knows("image/png/no_such_picture.png"));
    EXPECT_FALSE(table.isOpaqueAt("image/png/no_such_picture.png", 1, 1));
}

TEST(PictureTable, ReadsOpaqueCellsAndRejectsABrokenTable) {
    const PictureTable table("/art", "# comment\npicture a.png 16 8 8\n#.\n", nullptr);
    EXPECT_TRUE(table.isOpaqueAt("/art/a.png", 3, 3));
    EXPECT_FALSE(table.isOpaqueAt("/art/a.png", 12, 3));
    EXPECT_FALSE(table.isOpaqueAt("/art/a.png", 3, 9)) << "below the picture";
    std::string error;
    const PictureTable broken("/art", "picture a.png 16 8 8\n#.#\n", &error);
    EXPECT_FALSE(broken.knows("/art/a.png"));
    EXPECT_NE(error.find("bad grid row"), std::string::npos) << error;
}

}  // namespace
