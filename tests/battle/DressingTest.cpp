// The hero's model dressed in the equipped items: the variant writer on small texts, the hair
// by grade, the dressed model per equipment slot on the real art, the staff's glow, and a model
// file that is not the hero's; the combo staff's look by combo band.
#include "BattleTest.h"
#include "battle/actors/Player.h"
#include "battle/actors/dressing/ModelVariants.h"
#include "battle/scene/GameScene.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "engine/Armature.h"
#include "engine/Bone.h"
#include "engine/FileUtils.h"

namespace {

using dressing::AnimModePart;

// Checks how the hero's model takes its look from the equipped items. The first two tests call the
// dressing functions on plain values, without a battle. The fixture's tests start a level, equip
// an item through the package and have the model rebuilt, then look for image names on the bones
// or for the glow on the fight layer. The combo tests leave the later rebuilding to the hero and
// compare armature pointers to tell a rebuilt model from a kept one.
TEST(ModelVariants, WritesTheVariantInFrontOfEveryNameOfThePart) {
    struct Case {
        const char* name;
        std::string text;
        AnimModePart part;
        int variant;
        std::string expected;
    };
    // The text keeps its length in these cases. Variant 12 is one character longer than the 1 it
    // replaces, so the quote moves back over the space in front of it. A name at the very start of
    // the text has nothing to move over and stays as it is.
    const Case cases[] = {
        {"variant 1 writes nothing", R"(a: "1fazhang1.png")", dressing::Staff, 1, R"(a: "1fazhang1.png")"},
        {"one digit", R"(a: "1fazhang1.png")", dressing::Staff, 7, R"(a: "7fazhang1.png")"},
        {"two digits move the quote", R"(a: "1fazhang1.png")", dressing::Staff, 12, R"(a:"12fazhang1.png")"},
        {"every name of the part", R"(x: "1toushipin.png", y: "1MZdiaoshi.png")", dressing::HeadOrnament, 3,
         R"(x: "3toushipin.png", y: "3MZdiaoshi.png")"},
        {"every occurrence", R"(x: "1toufa.png", y: "1toufa.png")", dressing::Hair, 4,
         R"(x: "4toufa.png", y: "4toufa.png")"},
        {"no room at the start", R"(1toufa.png)", dressing::Hair, 12, R"(1toufa.png)"},
        {"no quote in front", R"(abc1toufa.png)", dressing::Hair, 3, R"(abc1toufa.png)"},
        {"other parts untouched", R"(a: "1faqiu.png")", dressing::Wings, 3, R"(a: "1faqiu.png")"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        // True means that the variant was accepted, not that a name was replaced: the rows whose
        // text stays the same expect it too.
        EXPECT_TRUE(dressing::switchAnimModeData(text, c.part, c.variant)) << c.name;
        EXPECT_EQ(text, c.expected) << c.name;
    }
    std::string text = R"(a: "1fazhang1.png")";
    // Zero and a three-digit variant are refused, and the text must come out untouched.
    EXPECT_FALSE(dressing::switchAnimModeData(text, dressing::Staff, 0));
    EXPECT_FALSE(dressing::switchAnimModeData(text, dressing::Staff, 100));
    EXPECT_EQ(text, R"(a: "1fazhang1.png")");
}

TEST(ModelVariants, HairFollowsTheGrade) {
    // Both sides of the steps at grades 10, 20 and 40: grade 9 still gives hair 2 and grade 10
    // gives 3, while 39 gives 4 and 40 gives 5.
    const std::pair<int, int> cases[] = {{1, 2}, {9, 2}, {10, 3}, {19, 3}, {20, 4}, {39, 4}, {40, 5}};
    for (const auto& [grade, hair] : cases) EXPECT_EQ(dressing::hairVariantOfGrade(grade), hair) << grade;
}

class Dressing : public BattleTest {
protected:
    // Whether the hero's model shows `image` on one of its bones.
    static bool shows(const std::string& image) {
        // Reads the bones of the current armature, so the hero must have a model. A bone may
        // display nothing, hence the null check, and the name has to match whole, variant digit
        // included.
        for (const engine::Bone* bone : Player::getPlayer()->getArmature()->getBones()) {
            const engine::DisplayData* display = bone->getDisplay();
            if (display && display->name == image) return true;
        }
        return false;
    }
    static void dress() { Player::getPlayer()->refreshAnimMode(0); }
};

TEST_F(Dressing, EachSlotChangesTheImagesOfItsPart) {
    startLevel(7);
    // shows() goes through the armature without checking it, so a missing model has to end the
    // test here.
    ASSERT_NE(Player::getPlayer()->getArmature(), nullptr);
    PackageMgr* package = PackageMgr::getInstance();
    struct Case {
        int item;
        const char* image;
    };
    // Staff 1202 (3), hat 1402 (3), clothes 1302 (3), jewel 1501 (2), wings 1601 (2).
    for (const Case& c :
         {Case{1202, "3fazhang1.png"}, Case{1402, "3toushipin.png"}, Case{1402, "3MZdiaoshi.png"},
          Case{1302, "3yaodai.png"}, Case{1501, "2faqiu.png"}, Case{1601, "2Lchibang.png"}}) {
        package->replacePackageThing(c.item, true);
        dress();
        EXPECT_TRUE(shows(c.image)) << c.item << " " << c.image;
    }
}

TEST_F(Dressing, TheEighthStaffGlowsOnceHoweverOftenTheHeroIsDressed) {
    startLevel(7);
    PackageMgr* package = PackageMgr::getInstance();
    package->replacePackageThing(1207, true);  // variant 8
    dress();
    // Dressing twice with the same staff must not add a second glow to the fight layer.
    dress();
    engine::Layer* fight = GameScene::getGameScene()->getFightLayer();
    int glows = 0;
    // Counts the children with the glow's tag, because getChildByTag would find the first one and
    // hide a duplicate.
    for (const engine::Node* child : fight->getChildren()) glows += child->getTag() == 17;
    EXPECT_EQ(glows, 1);
    package->replacePackageThing(1202, true);
    dress();
    EXPECT_EQ(fight->getChildByTag(17), nullptr);
}

TEST_F(Dressing, AModelThatIsNotTheHerosIsRefused) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->createDirectory(writablePath() + "image/anim");
    // The text holds a staff image name but none of the other parts, and its brackets are left
    // open. It has to be written before startLevel, which makes the hero and loads the model.
    files->writeStringToFile(R"({"armature_data": [ "1fazhang1.png" )",
                             writablePath() + "image/anim/nanzhujiao.ExportJson");
    startLevel(7);
    EXPECT_EQ(Player::getPlayer()->getArmature(), nullptr) << "no model, and no crash";
    step(30);
}

TEST_F(Dressing, TheComboStaffLooksStrongerInEachComboBand) {
    startLevel(7);
    makeHeroSturdy();
    battle()->setIsHaveEnemy(false);
    battle()->setIsHaveSkyEnemy(false);
    PackageMgr::getInstance()->replacePackageThing(1214, false);
    Player* hero = Player::getPlayer();
    hero->refreshAnimMode(0);
    // The staff's own variant is 15; each band adds one.
    struct Case {
        int add;  // combo added; 0 resets it
        const char* staff;
    };
    // The combo runs 9, 10, 19, 20, 25 and then back to 0, so both sides of the steps at 10 and 20
    // are looked at: 9 shows staff 15, 10 and 19 show 16, 20 and 25 show 17.
    const Case cases[] = {{9, "15fazhang1.png"}, {1, "16fazhang1.png"}, {9, "16fazhang1.png"},
                          {1, "17fazhang1.png"}, {5, "17fazhang1.png"}, {0, "15fazhang1.png"}};
    for (const Case& c : cases) {
        if (c.add == 0)
            hero->resetCamboNum();
        else
            hero->addCamboNum(c.add);
        // Nothing in the loop dresses the hero, so the new staff can only come from addCamboNum or
        // resetCamboNum.
        EXPECT_TRUE(shows(c.staff)) << "combo " << PlayerAttr::getInstance()->getCamboNum() << ": "
                                    << c.staff;
    }

    const engine::Armature* model = hero->getArmature();
    // From 0 to 3 the combo stays below the step at 10, so the armature must be the same object as
    // before.
    hero->addCamboNum(3);
    EXPECT_EQ(hero->getArmature(), model) << "a step inside a band does not dress the hero again";
}

TEST_F(Dressing, AnotherStaffKeepsItsLookWhateverTheCombo) {
    startLevel(7);
    battle()->setIsHaveEnemy(false);
    battle()->setIsHaveSkyEnemy(false);
    Player* hero = Player::getPlayer();
    const engine::Armature* model = hero->getArmature();
    // 25 would carry the combo staff over two bands; with the staff the hero starts with, the
    // model is not rebuilt.
    hero->addCamboNum(25);
    EXPECT_EQ(hero->getArmature(), model);
}

}  // namespace
