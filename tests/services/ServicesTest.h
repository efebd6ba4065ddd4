// The fixture of the services suite: a fresh game world with a recording host installed as the
// host activity and the video plug-in, and the services' singletons and statics started afresh.
#pragma once

#include <string>
#include <vector>

#include "GameTest.h"
#include "battle/BattleHooks.h"
#include "battle/PlayerAttr.h"
#include "core/Language.h"
#include "core/SoundMgr.h"
#include "host/HostNatives.h"
#include "host/RecordingHost.h"
#include "services/Ad.h"
#include "services/GameSharing.h"
#include "services/Recharge.h"
#include "services/StoreHooks.h"

namespace services_test {

// A battle that only records what it is asked to do.
class BattleRecorder : public BattleHooks {
public:
    std::vector<std::string> calls;

    bool isFeverRunning() const override { return false; }
    void haveReplacePackageThing() override {}
    void useThingAddAttack(int, float) override {}
    void useThingAddDefnese(int, float) override {}
    void addKeyNum(int) override {}
    void pauseBattle() override { calls.push_back("pauseBattle"); }
    void resumeBattle() override { calls.push_back("resumeBattle"); }
    void drawPartnerMode() override {}
    void refreshSelfBlood() override {}
    void refreshEnergy() override {}
    void refreshSkill() override {}
    void showHeroDamage(const char*) override {}
    void refreshGold() override {}
    void refreshBuddyMenu() override {}
    void firstGameGuid(int) override {}
    void showAttributeChanges(int, int, int) override {}
};

// An open shop that records what a video asks of it.
class ShopRecorder : public StoreHooks {
public:
    std::vector<std::string> calls;
    void addGoldEffect() override { calls.push_back("addGoldEffect"); }
    void refreshGold() override { calls.push_back("refreshGold"); }
};

class ServicesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        resetServices();
        host = std::make_unique<host::RecordingHost>();
    }

    void TearDown() override {
        BattleHooks::install(nullptr);
        StoreHooks::install(nullptr);
        GameTest::TearDown();
        host.reset();
        resetServices();
    }

    static void resetServices() {
        host::PurchaseBridge::reset();
        host::HostNatives::setScoreReadyHandler(nullptr);
        Recharge::destroyInstance();
        Ad::destroyInstance();
        PlayerAttr::destroyInstance();
        SoundMgr::destroyInstance();
        Language::destroyInstance();
        GameSharing::localPlayerScore = -1;
        GameSharing::requestCallback = nullptr;
        GameSharing::requestIsBeingProcessed = false;
        GameSharing::errorHandler = nullptr;
    }

    void setChinese(bool chinese) {
        Language::getInstance()->setLanguageIndex(chinese ? LANGUAGE_CHINESE : LANGUAGE_ENGLISH);
    }

    std::unique_ptr<host::RecordingHost> host;
};

}  // namespace services_test
