// The account dialog: waiting animation, the form and its two modes, and closing.
#include "menus/Login.h"

#include "core/Language.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "services/Parse.h"
#include "tools/Check.h"
#include "tools/Globals.h"
#include "tools/SwallowingTouches.h"
#include "tools/Tools.h"

using namespace engine;

// Puts up a dialog that waits on the cloud client and, when asked, shows a form for logging in or
// registering. popUp makes the dialog with its waiting layer; drawLogin brings the form, and
// pressing login hands both texts to Parse and returns to waiting. m_registerMode outlives each
// form, so a redrawn form comes back in the mode it was left in. Closing goes through close, whose
// m_closing flag hides the dialog from getInstance while it pops out; the destructor then ends the
// client's flow.
Login* Login::m_login = nullptr;

namespace {

constexpr float kButtonScale = 0.7f;
constexpr float kBoxOffsetX = 80;
// Both row offsets are measured from the middle, in the panel for the captions and on the screen
// for the boxes. As the panel is centred on the screen, one number puts a caption and its box on
// the same line.
constexpr float kNameRowOffsetY = 20;
constexpr float kPasswordRowOffsetY = -40;

std::string languageVariant(const char* stem) {
    return std::string(stem) + (Language::getInstance()->isChinese() ? "_ch.png" : "_en.png");
}

// May return null, so drawLogin tests each button. The scale leaves getContentSize unchanged, so
// the button slots are spaced by the unscaled width.
MenuItemSprite* frameButton(const char* stem, const std::function<void(Ref*)>& callback) {
    MenuItemSprite* button = Tools::createMenuItemSprite(languageVariant(stem), "", "", callback, true);
    if (button) button->setScale(kButtonScale);
    return button;
}

Label* caption(const std::string& key, const Vec2& position) {
    const bool chinese = Language::getInstance()->isChinese();
    Label* label = Label::createWithTTF(Language::getInstance()->getLanguageByInfo(key),
                                        chinese ? "fonts/china.ttf" : "fonts/arialbd.ttf", g_fontSizeD,
                                        Size(200, 200), TextHAlignment::RIGHT, TextVAlignment::CENTER);
    if (!label) return nullptr;
    label->enableOutline(Color4B::WHITE, 2);
    label->setAdditionalKerning(0);
    label->setTextColor(Color4B(58, 36, 3, 255));
    label->setAnchorPoint(Vec2(1, 0.5f));
    label->setPosition(position);
    return label;
}

}  // namespace

Login::Login() {
    m_login = this;
}

Login::~Login() {
    // The constructor lets the newest dialog take over m_login. An older one destroyed later must
    // neither clear that pointer nor abandon the newer dialog's flow.
    if (m_login != this) return;
    m_login = nullptr;
    // However it went (close button, back key, a new scene), what the cloud client still awaits
    // for this dialog is no longer wanted. A flow that ended closed the dialog itself and
    // awaits nothing.
    Parse::getInstance()->abandonFlow();
}

Login* Login::create() {
    return createAutoreleased<Login>();
}

// The position is in the opener's coordinates, so the dialog lands mid-screen only when the
// opener's origin is the screen's corner.
Login* Login::popUp(Node* opener, int tag) {
    ERR_FAIL_NULL_V(opener, nullptr);
    Login* dialog = create();
    ERR_FAIL_NULL_V(dialog, nullptr);
    dialog->loginAnimation();
    dialog->setIgnoreAnchorPointForPosition(false);
    dialog->setPosition(g_winSize.width / 2, g_winSize.height / 2);
    opener->addChild(dialog, kZOrder, tag);
    Tools::dialogIn(dialog, nullptr, 0.5f, 0, 0.3f);
    return dialog;
}

Login* Login::getInstance() {
    return m_login && !m_login->m_closing ? m_login : nullptr;
}

bool Login::init() {
    if (!Dialog::init()) return false;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/homescene.plist");
    LayerColor* veil = LayerColor::create(Color4B(0, 0, 0, 156));
    veil->setIgnoreAnchorPointForPosition(false);
    veil->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(veil);
    return true;
}

// Claiming each touch lets the swallowing listener from setTouch keep it from what lies under the
// dialog.
bool Login::onTouchBegan(Touch* touch, Event* event) {
    return true;
}

// --- waiting -----------------------------------------------------------------------------------

void Login::loginAnimation() {
    removeWaitingLayer();
    const Size size = getContentSize();
    m_waitingLayer = Layer::create();
    m_waitingLayer->setIgnoreAnchorPointForPosition(false);
    m_waitingLayer->setPosition(size.width / 2, size.height / 2);
    addChild(m_waitingLayer, 2);
    const Size layerSize = m_waitingLayer->getContentSize();

    ArmatureDataManager::getInstance()->addArmatureFileInfo("image/anim/loading.ExportJson");
    if (Armature* armature = Armature::create("loading")) {
        const Size own = armature->getContentSize();
        armature->setPosition(layerSize.width / 2 - own.width / 4, layerSize.height / 2 + own.height / 4);
        armature->setScale(0.5f);
        armature->getAnimation()->play("Animation1", -1, -1);
        m_waitingLayer->addChild(armature);
    }

    if (Label* text = Label::createWithTTF(Language::getInstance()->getLanguageByInfo("login_load"),
                                           "fonts/arialbd.ttf", g_fontSizeD, Size(600, 500),
                                           TextHAlignment::CENTER, TextVAlignment::TOP)) {
        text->enableOutline(Color4B::WHITE, 2);
        text->setAdditionalKerning(-3);
        text->setTextColor(Color4B(77, 112, 108, 255));
        text->setAnchorPoint(Vec2(0.5f, 1));
        text->setPosition(layerSize.width / 2, layerSize.height / 2);
        m_waitingLayer->addChild(text);
    }
    // The wait may be long (a session check, a record query and a write in a row): the player
    // may leave it from where the form's close button sits.
    m_waitingCloseButton = Tools::createMenuItemSprite(
        "image/png/close.png", "", "", [this](Ref* sender) { menuCloseCallback(sender); }, false);
    if (m_waitingCloseButton) {
        Size panel(layerSize.width * 0.8f, layerSize.height * 0.6f);
        if (Sprite* form = Sprite::create("image/png/hs_Help_bg.png")) panel = form->getContentSize();
        m_waitingCloseButton->setAnchorPoint(Vec2(0.5f, 1));
        m_waitingCloseButton->setPosition(layerSize.width / 2 + panel.width / 2 - 10,
                                          layerSize.height / 2 + panel.height / 2 - 25);
        Menu* menu = Menu::create(m_waitingCloseButton);
        menu->setPosition(Vec2::ZERO);
        m_waitingLayer->addChild(menu, 1);
    }
    m_waitingShown = 1;
    setTouch();
}

void Login::refreshAnimation() {
    if (m_waitingLayer) m_waitingLayer->setVisible(m_waitingShown != 0);
}

void Login::removeWaitingLayer() {
    if (!m_waitingLayer) return;
    m_waitingLayer->removeFromParent();
    m_waitingLayer = nullptr;
    m_waitingCloseButton = nullptr;
}

// --- the form ----------------------------------------------------------------------------------

EditBox* Login::makeBox(float y, EditBox::InputMode mode, int tag) {
    EditBox* box = EditBox::create(Size(300, 40),
                                   Tools::Scale9Sprite_create("image/png/2000.png", Size(300, 45), false));
    box->setPlaceholderFont("fonts/arialbd.ttf", g_fontSizeD);
    box->setPlaceHolder("");
    box->setFontColor(Color3B::WHITE);
    box->setPosition(g_winSize.width / 2 + kBoxOffsetX, y);
    box->setInputMode(mode);
    box->setMaxLength(kMaxTextLength);
    box->setReturnType(EditBox::KeyboardReturnType::DONE);
    // The box is a child of the dialog, not of the panel, hence the screen coordinates and the tag
    // by which removeForm finds it.
    addChild(box, 1, tag);
    return box;
}

// Starts from removeForm, so it can be called again whenever the form is wanted back. Without the
// panel picture it stops before making boxes or buttons. The waiting layer is left alone; hiding
// it takes setIsHaveAnimation and then refreshAnimation.
void Login::drawLogin() {
    removeForm();
    m_formPanel = Sprite::create("image/png/hs_Help_bg.png");
    ERR_FAIL_NULL(m_formPanel);
    m_formPanel->setPosition(g_winSize.width / 2, g_winSize.height / 2);
    addChild(m_formPanel);
    const Size panel = m_formPanel->getContentSize();

    for (const auto& [key, y] : {std::pair<const char*, float>{"login_name", kNameRowOffsetY},
                                 std::pair<const char*, float>{"login_word", kPasswordRowOffsetY}}) {
        // The caption ends 90 left of the middle, while a box 300 wide centred 80 to the right
        // begins 70 left of it, leaving a gap of 20.
        if (Label* label = caption(key, Vec2(panel.width / 2 - 90, panel.height / 2 + y))) {
            m_formPanel->addChild(label);
        }
    }

    const float middleY = g_winSize.height / 2;
    m_nameBox = makeBox(middleY + kNameRowOffsetY, EditBox::InputMode::EMAIL_ADDRESS, kNameBoxTag);
    m_passwordBox = makeBox(middleY + kPasswordRowOffsetY, EditBox::InputMode::SINGLE_LINE, kPasswordBoxTag);
    m_passwordBox->setInputFlag(EditBox::InputFlag::PASSWORD);

    m_loginButton = frameButton("login_login_Button", [this](Ref* sender) { menuLoginCallback(sender); });
    m_cancelButton = frameButton("login_concle_Button", [this](Ref* sender) { menuCancleCallback(sender); });
    m_registerButton =
        frameButton("login_regist_Button", [this](Ref* sender) { menuRegisterCallback(sender); });
    m_closeButton = Tools::createMenuItemSprite(
        "image/png/close.png", "", "", [this](Ref* sender) { menuCloseCallback(sender); }, false);
    std::vector<MenuItem*> buttons;
    if (m_loginButton) {
        m_loginButton->setPosition(panel.width / 2 - m_loginButton->getContentSize().width / 2, 70);
        buttons.push_back(m_loginButton);
    }
    if (m_cancelButton) {
        m_cancelButton->setPosition(panel.width / 2 + m_cancelButton->getContentSize().width / 2 + 30, 70);
        buttons.push_back(m_cancelButton);
    }
    if (m_registerButton) buttons.push_back(m_registerButton);
    if (m_closeButton) {
        m_closeButton->setAnchorPoint(Vec2(0.5f, 1));
        m_closeButton->setPosition(panel.width - 10, panel.height - 25);
        buttons.push_back(m_closeButton);
    }
    Menu* menu = Menu::createWithArray(buttons);
    menu->setContentSize(getContentSize());
    menu->setPosition(Vec2::ZERO);
    m_formPanel->addChild(menu);

    refreshUI(m_registerMode);
    setTouch();
}

// Two slots serve three buttons: login mode shows login on the left and register on the right,
// register mode shows register on the left and cancel on the right. For buttons 100 wide the slots
// lie 50 left and 80 right of the middle. `mode` is not stored here; callers set m_registerMode
// themselves.
void Login::refreshUI(int mode) {
    if (!m_formPanel) return;
    const Size panel = m_formPanel->getContentSize();
    const bool registering = mode == REGISTER_MODE;
    if (m_loginButton) m_loginButton->setVisible(!registering);
    if (m_cancelButton) m_cancelButton->setVisible(registering);
    if (m_registerButton) {
        const float half = m_registerButton->getContentSize().width / 2;
        m_registerButton->setPosition(registering ? panel.width / 2 - half : panel.width / 2 + half + 30, 70);
    }
    if (m_title) m_title->removeFromParent();
    m_title =
        Sprite::createWithSpriteFrameName(languageVariant(registering ? "login_regist" : "login_login"));
    if (m_title) {
        m_title->setPosition(panel.width / 2 + 42, panel.height - 70);
        m_formPanel->addChild(m_title);
    }
}

void Login::setTouch() {
    // drawLogin runs again each time the form returns; the flag keeps the dialog from getting a
    // second listener.
    if (m_touchSet) return;
    m_touchSet = true;
    listenSwallowingTouches(this);
}

void Login::removeForm() {
    // Removing the panel takes the captions, title and menu with it, but the boxes hang on the
    // dialog and go by tag. The pointers are then cleared, since the nodes may be gone.
    if (m_formPanel) m_formPanel->removeFromParent();
    removeChildByTag(kNameBoxTag);
    removeChildByTag(kPasswordBoxTag);
    m_formPanel = nullptr;
    m_title = nullptr;
    m_nameBox = nullptr;
    m_passwordBox = nullptr;
    m_loginButton = m_cancelButton = m_registerButton = m_closeButton = nullptr;
}

void Login::emptyBoxes() {
    if (m_nameBox) m_nameBox->setText("");
    if (m_passwordBox) m_passwordBox->setText("");
}

// --- buttons -----------------------------------------------------------------------------------

void Login::menuLoginCallback(Ref* sender) {
    EditBox::hideKeyboard();
    // The texts are read before removeForm, which clears the box pointers.
    Parse::getInstance()->userLogin(m_nameBox ? m_nameBox->getText() : "",
                                    m_passwordBox ? m_passwordBox->getText() : "");
    removeForm();
    loginAnimation();
}

void Login::menuRegisterCallback(Ref* sender) {
    EditBox::hideKeyboard();
    if (m_registerMode == LOGIN_MODE) {
        emptyBoxes();
        m_registerMode = REGISTER_MODE;
        refreshUI(REGISTER_MODE);
        return;
    }
    Parse::getInstance()->userRegister(m_nameBox ? m_nameBox->getText() : "",
                                       m_passwordBox ? m_passwordBox->getText() : "");
    removeForm();
    loginAnimation();
}

void Login::menuCancleCallback(Ref* sender) {
    EditBox::hideKeyboard();
    emptyBoxes();
    m_registerMode = LOGIN_MODE;
    refreshUI(LOGIN_MODE);
}

void Login::menuCloseCallback(Ref* sender) {
    EditBox::hideKeyboard();
    close();
}

void Login::loginSuccess() {
    close();
}

void Login::close() {
    if (m_closing) return;
    m_closing = true;
    removeWaitingLayer();
    // The dialog leaves its parent only after the animation; its destructor, and with it
    // abandonFlow, comes after that.
    Tools::dialogOut(
        this, [this] { removeFromParent(); }, 0.5f, 0, 0.3f);
}
