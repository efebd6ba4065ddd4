// The hero's model dressed in the equipped items: the variants written into the model text, the
// text registered with the armature data manager, the sheets of the variants in use, and the
// model made from it.
#include <cstdio>
#include <set>

#include "battle/actors/Player.h"
#include "battle/actors/dressing/ModelVariants.h"
#include "battle/scene/GameScene.h"
#include "core/ItemIds.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "core/SavedKeys.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Bone.h"
#include "engine/FileUtils.h"
#include "tools/Check.h"
#include "tools/FrameAnim.h"

using namespace engine;

namespace {

constexpr const char* MODEL_FILE = "image/anim/nanzhujiao.ExportJson";
constexpr const char* MODEL_NAME = "nanzhujiao";
// The dressed text lives in the game's own writable folder under one name: the data manager
// reads a file again whenever its bytes changed, so every dressing is served fresh.
constexpr const char* DRESSED_FILE = "image/anim/nanzhujiao_dressed.ExportJson";
constexpr int LAST_SHEET_VARIANT = 5;
constexpr int LAST_STAFF_VARIANT = 17;
constexpr int GLOWING_STAFF_VARIANT = 8;
constexpr int GLOW_TAG = 17;

int variantOf(PackageType slot) {
    return PackageMgr::getInstance()->getPackageThing(slot).starLevel;
}

// The body's variant. Clothes without a body of their own take the hat's look, and the clothes
// that match the hat are put on (and owned); with no such clothes the body stays plain.
int bodyVariant() {
    PackageMgr* package = PackageMgr::getInstance();
    const int clothes = variantOf(PackageType_Clothes);
    if (clothes >= 1 && clothes <= LAST_SHEET_VARIANT) return clothes;
    const int hat = package->getPackageThing(PackageType_Hat).id;
    const int matching = ItemId::MATCHING_CLOTHES_BASE + (hat > 0 ? hat % 100 : 0);
    const ThingItem* item = PackageMgr::getThingItem(matching);
    ERR_FAIL_COND_V_MSG(!item, 1, "no clothes %d match the hat %d", matching, hat);
    SavedKeys::useClothesMatchingHat.set(matching);
    PackageMgr::saveIsBuy(matching);
    package->replacePackageThing(*item, false);
    return variantOf(PackageType_Hat);
}

}  // namespace

bool Player::switchAnimModeData(std::string& text, AnimModePart part, int variant) {
    return dressing::switchAnimModeData(text, part, variant);
}

void Player::refreshAnimMode(int staffOffset) {
    m_staffOffset = staffOffset;
    if (m_armature) {
        m_armature->removeFromParent();
        m_armature = nullptr;
    }
    FileUtils* files = FileUtils::getInstance();
    std::string text = files->getStringFromFile(MODEL_FILE);
    ERR_FAIL_COND_MSG(!dressing::hasDressableLayout(text), "%s is not the hero's model", MODEL_FILE);

    const int staff = variantOf(PackageType_Weapon) + staffOffset;
    const int variants[dressing::PART_COUNT] = {
        staff,
        variantOf(PackageType_Hat),
        bodyVariant(),
        variantOf(PackageType_Jewel),
        variantOf(PackageType_Wing),
        dressing::hairVariantOfGrade(
            PlayerAttr::chargeGradeByExperience(PlayerAttr::getInstance()->getExperience())),
    };
    for (int part = 0; part < dressing::PART_COUNT; ++part) {
        if (!switchAnimModeData(text, static_cast<AnimModePart>(part), variants[part])) {
            engine::log("Player dressing: variant %d of part %d refused", variants[part], part);
        }
    }

    const std::string folder = files->getWritablePath() + "image/anim/";
    const std::string dressed = files->getWritablePath() + DRESSED_FILE;
    ERR_FAIL_COND_MSG(!files->createDirectory(folder) || !files->writeStringToFile(text, dressed),
                      "cannot write %s", dressed.c_str());
    // The model file itself first, for the sheets of variant 1 it lists beside it; the dressed
    // text then takes its names over.
    ArmatureDataManager* models = ArmatureDataManager::getInstance();
    models->addArmatureFileInfo(MODEL_FILE);
    // By its name on the search paths (the writable folder first), so the sheets it lists are
    // found beside the model it was made from.
    const bool registered = models->addArmatureFileInfo(DRESSED_FILE);
    files->removeFile(dressed);
    ERR_FAIL_COND_MSG(!registered || !models->getArmatureData(MODEL_NAME), "the model was refused");

    std::set<int> sheets;
    for (int part :
         {dressing::HeadOrnament, dressing::Body, dressing::Orb, dressing::Wings, dressing::Hair}) {
        if (variants[part] >= 2 && variants[part] <= LAST_SHEET_VARIANT) sheets.insert(variants[part]);
    }
    for (int sheet : sheets) {
        char plist[48], image[48];
        snprintf(plist, sizeof plist, "image/anim/%dChaifen.plist", sheet);
        snprintf(image, sizeof image, "image/anim/%dChaifen.png", sheet);
        models->addSpriteFrameFromFile(plist, image);
    }
    if (staff >= 1 && staff <= LAST_STAFF_VARIANT) {
        models->addSpriteFrameFromFile("image/anim/fazhang.plist", "image/anim/fazhang.png");
    }

    m_armature = Armature::create(MODEL_NAME);
    m_armature->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_armature->setPosition(getContentSize().width / 2, getContentSize().height / 2 - 100);
    listenToArmature();
    m_armature->setScale(0.5f);
    addChild(m_armature);
    // The pendant's centre is where the model's centre should be: move by the difference once.
    if (const Node* pendant = m_armature->getBone("diaoshi")) {
        const Rect box = pendant->getBoundingBox();
        const Vec2 centre =
            convertToNodeSpace(m_armature->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY())));
        const Vec2 at = m_armature->getPosition();
        m_armature->setPosition(at + (at - centre));
    }
    resetAnimStartTimes();
    switchState(PersionState_Stand);
    showStaffGlow(variants[dressing::Staff] - staffOffset == GLOWING_STAFF_VARIANT);
}

void Player::showStaffGlow(bool shown) {
    GameScene* scene = GameScene::getGameScene();
    if (!scene) return;
    Layer* fight = scene->getFightLayer();
    // One glow at most, however often the hero is dressed.
    fight->removeChildByTag(GLOW_TAG);
    if (!shown) return;
    FrameAnim* glow = FrameAnim::create("diaoxue", 0.9f);
    if (!glow) return;
    glow->setAnchorPoint(Vec2(1, 0));
    glow->setRotation(-20);
    const Size area = scene->getContentSize();
    glow->setPosition(area.width / 2 - 50, (area.height / 2 - scene->getGridSize().height * 1.5f) / 2 + 100);
    fight->addChild(glow, 3, GLOW_TAG);
    glow->play(0.1f, -1, false);
}
