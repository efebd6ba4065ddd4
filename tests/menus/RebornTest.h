// The fixture of the lives tests: a fresh world with a recording host, and helpers for the wall
// clock and the stored death time.
#pragma once

#include <cstdint>
#include <memory>

#include "GameTest.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/PlayerAttr.h"
#include "core/SoundMgr.h"
#include "engine/Clock.h"
#include "engine/Data.h"
#include "engine/UserDefault.h"
#include "host/RecordingHost.h"
#include "menus/Reborn.h"
#include "services/Recharge.h"

namespace reborn_test {

class RebornTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        host = std::make_unique<host::RecordingHost>();
    }

    void TearDown() override {
        GameTest::TearDown();
        host.reset();
    }

    static int64_t now() { return Reborn::getSystemTime(); }
    // Moves the wall clock to `seconds` since the epoch (back as well as forward).
    static void setClock(int64_t seconds) { engine::Clock::getInstance()->useVirtualTime(seconds * 1000); }

    static void storeRawDeathTime(const std::vector<unsigned char>& bytes) {
        engine::UserDefault::getInstance()->setDataForKey("Reborn_LastDeadTime", engine::Data(bytes));
    }
    static std::vector<unsigned char> rawDeathTime() {
        return engine::UserDefault::getInstance()->getDataForKey("Reborn_LastDeadTime").bytes();
    }

    // A level lost now.
    static void loseALife() {
        GameMgr::setPersionLife(false);
        Reborn::saveNewDeathTime();
    }

    std::unique_ptr<host::RecordingHost> host;
};

}  // namespace reborn_test
