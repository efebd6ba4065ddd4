// One frame of the shop while its table scrolls through every row (the target is a median under
// 1 ms), on the headless backend with the shipped catalogue and the store's five products. The
// table builds a new cell for every row that comes into sight, as the shop's data source does;
// each iteration moves the table by a fifth of a row and runs one frame, wrapping at the end.
// Stand-in sheets hold every frame the shop asks for, so no lookup fails; the log is silenced
// while measuring (each coin-pack cell logs its coins).
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/PackageMgr.h"
#include "core/ShopCatalog.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "engine/UserDefault.h"
#include "engine/headless/Headless.h"
#include "menus/Store.h"
#include "services/Recharge.h"
#include "tools/Globals.h"

namespace {

constexpr float kFrame = 1.0f / 30;

std::string bigEndian(uint32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (24 - 8 * i));
    return bytes;
}

// A PNG header of the given size: the headless backend decodes nothing else.
std::string png(int width, int height) {
    return "\x89PNG\r\n\x1a\n" + bigEndian(13) + "IHDR" + bigEndian(width) + bigEndian(height) +
           std::string("\x08\x06\x00\x00\x00", 5) + bigEndian(0);
}

std::string sheet(const std::string& texture, const std::vector<std::string>& frames) {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
           "version=\"1.0\"><dict><key>frames</key><dict>\n";
    for (const std::string& frame : frames) {
        xml << "<key>" << frame << "</key><dict><key>frame</key><string>{{0,0},{90,90}}</string>"
            << "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
            << "<key>sourceSize</key><string>{90,90}</string></dict>\n";
    }
    xml << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</"
           "key><string>"
        << texture << "</string></dict></dict></plist>\n";
    return xml.str();
}

void writeShopArt(const test_support::TempFolder& folder) {
    ShopCatalog::parseThingsItemLua();
    std::vector<std::string> frames = {
        "shop_chinese.png",   "leaf.png",      "goldMoney.png", "shopbackButton.png", "showSelect.png",
        "showNormal.png",     "buy.png",       "watch.png",     "upload.png",         "exchange_en.png",
        "haveAlready_ch.png", "wareLabel.png", "goldPrise.png"};
    for (const ShopItemData& row : ShopCatalog::m_shopItemTable) frames.push_back(row.position);
    folder.write("image/plist/shop1.plist", sheet("shop1.png", frames));
    folder.write("image/plist/shop1.png", png(1024, 1024));
    folder.write("image/plist/recharge.plist",
                 sheet("recharge.png", {"recharge_item0.png", "recharge_item1.png", "recharge_item2.png",
                                        "recharge_item3.png"}));
    folder.write("image/plist/recharge.png", png(512, 512));
    folder.write("image/png/package_bg.png", png(768, 1024));
}

void BM_ShopFrameWhileScrolling(benchmark::State& state) {
    test_support::TempFolder writable("lantern-bench-shop");
    if (writable.path().empty()) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    engine::Director::getInstance()->reset();
    engine::headless::install();
    engine::GLView* view = engine::headless::createView(engine::Size(768, 1024));
    view->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::NO_BORDER);
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    engine::FileUtils::getInstance()->setSearchPaths({writable.path(), LANTERN_ASSETS_DIR});
    engine::UserDefault::destroyInstance();
    engine::setMessageBoxPresenter([](const engine::MessageBoxRecord&) {});
    initGlobalVariable();
    writeShopArt(writable);
    GameMgr::parseLua();
    PackageMgr::getInstance()->parseLua();
    GameMgr::resetGameData();
    Recharge* recharge = Recharge::getInstance();
    for (const char* id : {"pinDora200", "pinDora201", "pinDora202", "pinDora203", "pinDora210"})
        recharge->onRequestProduct(id, id, "A pack of coins.", "$0.99");

    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    Store* store = Store::openOver(scene, 2);
    engine::headless::stepFrames(30, kFrame);  // popped in
    if (!store || store->getTableView()->getNumberOfCells() != 51) {
        state.SkipWithError("the shop did not open with its 51 rows");
        return;
    }
    engine::TableView* table = store->getTableView();
    const float bottom = table->minContainerOffset().y;  // the last rows in sight
    const float stepY = 22;
    float offset = bottom;
    const engine::LogSink previous = engine::setLogSink([](const std::string&) {});

    for (auto _ : state) {
        offset += stepY;
        if (offset > 0) offset = bottom;
        table->setContentOffset(engine::Vec2(0, offset));
        engine::headless::stepFrame(kFrame);
    }

    engine::setLogSink(previous);
    engine::Director::getInstance()->reset();
    Recharge::destroyInstance();
    engine::UserDefault::destroyInstance();
}

BENCHMARK(BM_ShopFrameWhileScrolling)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
