// The account dialog that stands in front of every cloud operation. It opens with a waiting
// animation while the cloud client (`Parse`) checks the stored session; when the session is not
// valid the client asks it for the form, where the player types an account name and a password
// and logs in or registers; when the operation is finished the client closes it.
//
// Opening, for the title's restore button and the shop's upload row alike:
//
//     Login* dialog = Login::popUp(opener, tag);   // waiting animation, z 5, popping in
//     Parse::getInstance()->restore();             // or saveItems() from the shop
//
// States: waiting -> form (no valid session) -> waiting again (login or sign-up pressed) ->
// form again (it failed) or closed (operation finished); register mode toggles inside the form;
// a close button, on the form and beside the waiting animation, closes from any state. Taking
// the form away while a request is out makes each press answer once. `m_login` names the
// dialog that exists now; it is cleared when that dialog is destroyed.
//
// The client's calls reach the dialog through `getInstance()`, which answers null once the
// dialog is gone or has begun to close; once it is destroyed, the flow it stood for is abandoned
// (`Parse::abandonFlow`), so a reply that arrives late changes nothing at all.
#pragma once

#include "engine/EditBox.h"
#include "tools/Dialog.h"

namespace engine {
class Layer;
class MenuItemSprite;
class Ref;
class Sprite;
}  // namespace engine

class Login : public Dialog {
public:
    enum Mode { LOGIN_MODE = 0, REGISTER_MODE = 1 };
    static constexpr int kNameBoxTag = 5;
    static constexpr int kPasswordBoxTag = 6;
    static constexpr int kMaxTextLength = 30;
    static constexpr int kZOrder = 5;

    Login();
    ~Login() override;
    static Login* create();
    // Creates the dialog, starts its waiting animation, centres it on `opener` at z 5 with `tag`
    // and pops it in. The caller then starts the cloud operation.
    static Login* popUp(engine::Node* opener, int tag);

    // The open dialog, or null when none exists or it is closing.
    static Login* getInstance();
    static Login* m_login;

    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override {}
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override {}

    // Shows the waiting animation and its text in a new waiting layer.
    void loginAnimation();

    // --- for the cloud client ----------------------------------------------------------------
    // Whether the waiting layer is to be visible; `refreshAnimation` applies it.
    void setIsHaveAnimation(bool shown) { m_waitingShown = shown ? 1 : 0; }
    void refreshAnimation();
    // Draws the form in the current mode.
    void drawLogin();
    // Removes the waiting layer and closes the dialog.
    void loginSuccess();

    // --- the form ----------------------------------------------------------------------------
    void refreshUI(int mode);
    void setTouch();
    void menuLoginCallback(engine::Ref* sender);
    void menuRegisterCallback(engine::Ref* sender);
    void menuCancleCallback(engine::Ref* sender);
    void menuCloseCallback(engine::Ref* sender);

    int getRegisterMode() const { return m_registerMode; }
    engine::Layer* getWaitingLayer() const { return m_waitingLayer; }
    engine::Sprite* getFormPanel() const { return m_formPanel; }
    engine::EditBox* getNameBox() const { return m_nameBox; }
    engine::EditBox* getPasswordBox() const { return m_passwordBox; }
    engine::MenuItemSprite* getLoginButton() const { return m_loginButton; }
    engine::MenuItemSprite* getCancelButton() const { return m_cancelButton; }
    engine::MenuItemSprite* getRegisterButton() const { return m_registerButton; }
    engine::MenuItemSprite* getCloseButton() const { return m_closeButton; }
    // The close button shown with the waiting animation, where the form's close button sits.
    engine::MenuItemSprite* getWaitingCloseButton() const { return m_waitingCloseButton; }
    bool isClosing() const { return m_closing; }

private:
    void removeWaitingLayer();
    void removeForm();
    void emptyBoxes();
    void close();
    engine::EditBox* makeBox(float y, engine::EditBox::InputMode mode, int tag);

    engine::Layer* m_waitingLayer = nullptr;
    engine::Sprite* m_formPanel = nullptr;
    engine::Sprite* m_title = nullptr;
    engine::EditBox* m_nameBox = nullptr;
    engine::EditBox* m_passwordBox = nullptr;
    int m_registerMode = LOGIN_MODE;
    int m_waitingShown = 0;
    engine::MenuItemSprite* m_loginButton = nullptr;
    engine::MenuItemSprite* m_cancelButton = nullptr;
    engine::MenuItemSprite* m_registerButton = nullptr;
    engine::MenuItemSprite* m_closeButton = nullptr;
    engine::MenuItemSprite* m_waitingCloseButton = nullptr;
    bool m_closing = false;
    bool m_touchSet = false;
};
