// The waiting overlay.
#include "tools/Loadin.h"

#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "tools/Globals.h"
#include "tools/SwallowingTouches.h"
#include "tools/Tools.h"

using namespace engine;

namespace {
constexpr float kShowDelaySeconds = 1.0f;
}

Loadin* Loadin::create(const char* text) {
    return createAutoreleased<Loadin>(text);
}

bool Loadin::init(const char* text) {
    if (!Layer::init()) return false;

    listenSwallowingTouches(this);

    // Added before the animation and the text so that it lies beneath them.
    addChild(LayerColor::create(Color4B(0, 0, 0, 180)));

    const Size size = getContentSize();
    ArmatureDataManager::getInstance()->addArmatureFileInfo("image/anim/loading.ExportJson");
    Armature* armature = Armature::create("loading");
    armature->setAnchorPoint(Vec2(0.5f, 0.5f));
    armature->setPosition(size.width / 2, size.height / 2);
    armature->getAnimation()->play("Animation1", -1, 1);
    addChild(armature);

    if (Label* label = text ? Tools::Label_create(text, g_fontSizeH) : nullptr) {
        // Puts the top edge of a centre-anchored label 100 points above the animation's lower
        // edge: with a layer 960 high, an animation of 200 and a label of 30, y is 480 - 100 + 100
        // - 15 = 465.
        const float y = size.height / 2 - armature->getContentSize().height / 2 + 100 -
                        label->getContentSize().height / 2;
        label->setPosition(size.width / 2, y);
        addChild(label);
    }

    // The touch listener is already registered, so input is blocked while the layer is hidden; an
    // overlay removed within the delay is never seen.
    setVisible(false);
    runAction(Sequence::create(DelayTime::create(kShowDelaySeconds), Show::create()));
    return true;
}
