// The shop's two free rows through their buttons: the video that pays gold (or the message
// that none is ready) and the cloud upload behind the account dialog.
#include "ShopTest.h"
#include "engine/MessageBox.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/headless/MessageBoxRecorder.h"
#include "menus/Login.h"
#include "services/Chartboost.h"

using namespace engine;

namespace {

class ShopFreeRows : public ShopTest {
protected:
    // The row is found from the catalogue index because table rows shift with the number of coin
    // packs above them.
    void selectVideoRow() { tapRow(rowOfCatalogue(StoreRows::kVideoCatalogueIndex)); }
};

TEST_F(ShopFreeRows, WithNoVideoReadyTheVideoRowSaysSo) {
    openShop();
    selectVideoRow();
    // Boxes recorded while the shop opened are dropped, so the single box counted below comes from
    // the buy tap.
    headless::clearRecordedMessageBoxes();
    tapBuy();
    ASSERT_EQ(headless::recordedMessageBoxes().size(), 1u);
    EXPECT_EQ(headless::recordedMessageBoxes()[0].message, Chartboost::kNoVideoMessage);
    EXPECT_EQ(headless::recordedMessageBoxes()[0].caption, Chartboost::kNoVideoTitle);
    EXPECT_TRUE(host->callsOf("chartboostShowLocation").empty());
}

TEST_F(ShopFreeRows, AWatchedVideoPaysGoldAndTheCoinsFlyToTheGoldLabel) {
    Store* store = openShop();
    // The host reports a cached video before the tap; without that answer the test above gets the
    // message and no show call.
    host->answerChartboostCached();
    step();
    selectVideoRow();
    tapBuy();
    ASSERT_EQ(host->callsOf("chartboostShowLocation").size(), 1u);

    host->answerChartboostRewarded(150);
    host->answerChartboostClosed();
    step();
    const int paid = gold();
    // The payout is held only to a minimum; the exact sum then has to agree in the store and on
    // the label.
    EXPECT_GE(paid, Chartboost::kRewardBase);
    EXPECT_EQ(SavedKeys::gold.get(), paid);
    EXPECT_NE(childOf<ParticleSystemQuad>(store), nullptr) << "the coin effect";
    // The gold is stored already, but the label is compared only once the coins have had 0.6 s to
    // fly.
    stepSeconds(0.6);
    EXPECT_EQ(store->getGoldLabel()->getString(), " " + std::to_string(paid));
}

TEST_F(ShopFreeRows, TheUploadRowOpensTheAccountDialogOverTheShop) {
    Store* store = openShop();
    tapRow(rowOfCatalogue(StoreRows::kUploadCatalogueIndex));
    tapBuy();
    EXPECT_NE(dynamic_cast<Login*>(store->getChildByTag(Store::kLoginTag)), nullptr);
}

}  // namespace
