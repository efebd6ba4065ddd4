// The fixture of the services suite: a fresh game world with a recording host installed as the
// host activity and the video plug-in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameTest.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "core/SkillMgr.h"
#include "core/SoundMgr.h"
#include "host/HostNatives.h"
#include "host/RecordingHost.h"
#include "services/Recharge.h"
#include "tools/GameImport.h"

namespace services_test {

// An open shop that records what a video asks of it, answering in place of the shop screen.
class ShopRecorder {
public:
    std::vector<std::string> calls;
    void install() {
        gameImport().addShopGoldEffect = [this] { calls.push_back("addGoldEffect"); };
        gameImport().refreshShopGold = [this] { calls.push_back("refreshGold"); };
    }
};

class ServicesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        host = std::make_unique<host::RecordingHost>();
    }

    void TearDown() override {
        GameTest::TearDown();
        host.reset();
    }

    // The battle scene of level 2 on the real tables (no story or introduction opens it), past
    // its count-down: what a video pauses and resumes.
    GameMgr* startBattle() {
        GameMgr::parseLua();
        SkillMgr::getInstance()->parseLua();
        PackageMgr::getInstance()->parseLua();
        GameMgr::setGameLevel(2);
        GameMgr::saveNewEnemyIntroduce(GameMgr::getGameLevel(), true);
        // The coins' guide would hold the battle at the first gold a video pays.
        GameMgr::saveBuyThingIntroduce(true);
        runScene(GameScene::createScene());
        GameMgr* battle = GameMgr::getInstance();
        battle->setGameState(GameMgr::e_gameState_Ing);
        return battle;
    }

    void setChinese(bool chinese) {
        Language::getInstance()->setLanguageIndex(chinese ? LANGUAGE_CHINESE : LANGUAGE_ENGLISH);
    }

    std::unique_ptr<host::RecordingHost> host;
};

}  // namespace services_test
