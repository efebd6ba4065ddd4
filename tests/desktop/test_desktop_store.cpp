// The desktop store's real purchase dialog: a purchase request opens an SDL message box, the
// button a person presses (sent as their key over X) is the answer that reaches the purchase
// client.
#include <string>

#include "GameTest.h"
#include "desktop_fixture.h"
#include "dialog_person.h"
#include "host/DesktopHost.h"
#include "host/SdlDialogs.h"
#include "services/Recharge.h"

using desktop_test::DialogPerson;

namespace {

class DesktopStoreTest : public GameTest {};

}  // namespace

TEST_F(DesktopStoreTest, ThePersonsChoiceInThePurchaseDialogReachesThePurchaseClient) {
    SKIP_WITHOUT_DISPLAY();
    struct Case {
        const char* what;
        DialogPerson::Key key;
        int state;
    };
    const Case cases[] = {{"Buy (Return)", DialogPerson::Key::Return, Recharge::STATE_SUCCEEDED},
                          {"Cancel (Escape)", DialogPerson::Key::Escape, Recharge::STATE_FAILED}};
    host::SdlDialogs dialogs;
    host::DesktopHost desktop(std::string(LANTERN_SOURCE_DIR) + "/host/products.txt", &dialogs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recharge::getInstance()->paymentWithProductId("pinDora203");
        ASSERT_EQ(Recharge::getInstance()->getPaymentResult(), Recharge::STATE_PENDING);
        {
            DialogPerson person("Store", c.key);
            step();  // asks, and waits for the answer
            person.dialogGone();
            EXPECT_TRUE(person.sawDialog());
        }
        step();
        EXPECT_EQ(Recharge::getInstance()->getPaymentResult(), c.state);
        EXPECT_TRUE(logContains(c.state == Recharge::STATE_SUCCEEDED
                                    ? "Buy 20,000 coins for $9.99? bought"
                                    : "Buy 20,000 coins for $9.99? cancelled"));
    }
}
