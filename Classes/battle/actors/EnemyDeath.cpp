// What a monster's death or leaving shows: the falling flyer, the sky boss's bursts, the bombs'
// slow "deal" with its sparks and flash.
#include <string>

#include "battle/actors/Enemy.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/PersionAttr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Armature.h"
#include "engine/Log.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "tools/FrameAnim.h"

using namespace engine;

namespace {

// Picks one of four ways to end a monster's show, each leading to the movement "deal". playDeath
// tests them in order: a flyer with hp left sinks first, a flying boss without hp bursts, a bomb
// on the ground plays slower and listens for frame events, and the rest play "deal" at once.
// onFrameEvent answers a bomb's events with sparks or a flash of the scene. The same sparks serve
// the sky boss's explosion.
constexpr int SKY_BOSS_SHOW_Z = 5;
constexpr int BURST_Z = 3;
constexpr const char* SPARKS = "image/particle/jldeadboomn.plist";
constexpr const char* SPARKS_TEXTURE = "image/particle/card_2.png";

// The kinds whose "deal" is an explosion that sends frame events.
bool isBomb(int id) {
    // The hundreds of the id give the kind: 3315 / 100 is 33, a bomb, while 3415 gives 34, which
    // is none.
    const int kind = id / 100;
    return kind == 33 || kind == 37 || kind == 41 || kind == 45;
}

ParticleSystemQuad* sparks() {
    ParticleSystemQuad* system = ParticleSystemQuad::create(SPARKS);
    if (!system) return nullptr;
    system->setTexture(TextureCache::getInstance()->addImage(SPARKS_TEXTURE));
    // The system removes itself when it has run out, so callers add it to a parent and keep no
    // pointer.
    system->setAutoRemoveOnFinish(true);
    return system;
}

// The sparks and the two swelling rings in the middle of the scene.
void showSkyBossExplosion(GameScene* scene) {
    const Vec2 middle(scene->getContentSize().width / 2, scene->getContentSize().height / 2);
    if (ParticleSystemQuad* system = sparks()) {
        system->setPosition(middle);
        scene->addChild(system, SKY_BOSS_SHOW_Z);
    }
    for (const char* ring : {"image/png/bong1.png", "image/png/bong2.png"}) {
        Sprite* sprite = Sprite::create(ring);
        if (!sprite) continue;
        sprite->setPosition(middle);
        // Hidden until the zero-length scale has shrunk it, so the ring isn't seen at full size
        // before it swells.
        sprite->setVisible(false);
        scene->addChild(sprite, SKY_BOSS_SHOW_Z);
        sprite->runAction(Sequence::create(ScaleTo::create(0, 0), Show::create(), DelayTime::create(1),
                                           ScaleTo::create(1, 3), FadeOut::create(0.4f)));
    }
}

}  // namespace

void Enemy::playDeath() {
    const bool alive = m_attr->getHp() > 0;
    // Hp above 0 means the flyer was not killed. It sinks half the scene's height in one second,
    // 320 in a scene 640 high, and then plays "deal"; without a scene the height is 0 and it only
    // waits.
    if (isFlying() && alive) {
        GameScene* scene = GameScene::getGameScene();
        const float height = scene ? scene->getContentSize().height : 0;
        runAction(Sequence::create(MoveBy::create(1, Vec2(0, -0.5f * height)),
                                   CallFunc::create([this] { playMovement("deal", -1, -1); })));
        return;
    }
    if (isFlying() && isBoss()) {
        if (GameScene* scene = GameScene::getGameScene()) showSkyBossExplosion(scene);
        // Bursts come at 0, 1 and 2 seconds. The callbacks capture no monster, as skyBossDead
        // works on the scene alone.
        runAction(Sequence::create(CallFunc::create([] { skyBossDead(4.5f, 334, 612); }),
                                   DelayTime::create(1), CallFunc::create([] { skyBossDead(6, 434, 562); }),
                                   DelayTime::create(1),
                                   CallFunc::create([] { skyBossDead(5.2f, 384, 412); })));
        playMovement("stand", -1, -1);
        // Runs beside the bursts, not after them: "deal" starts at 1.8 seconds, ahead of the third
        // burst, and "stand" fills the time until then.
        runAction(Sequence::create(DelayTime::create(1.8f),
                                   CallFunc::create([this] { playMovement("deal", -1, -1); })));
        return;
    }
    if (!isFlying() && isBomb(m_item.id) && m_armature) {
        // Set before "deal" starts, so that events in its first frames are heard too.
        m_armature->getAnimation()->setFrameEventCallFunc(
            [this](Bone* bone, const std::string& event, int originFrame, int currentFrame) {
                onFrameEvent(bone, event, originFrame, currentFrame);
            });
        // The speed is set just ahead of the movement and stays, because playMovement leaves it
        // alone, unlike animModePlay, which puts it back to 1. The armature is tested again since
        // the callback runs later than this call.
        runAction(Sequence::create(CallFunc::create([this] {
                                       if (m_armature) m_armature->getAnimation()->setSpeedScale(0.8f);
                                   }),
                                   CallFunc::create([this] { playMovement("deal", -1, -1); })));
        return;
    }
    playMovement("deal", -1, -1);
}

// The burst belongs to the scene and sits at scene coordinates, so it stays put whatever the
// monster does. Without a scene or the animation nothing is shown.
void Enemy::skyBossDead(float scale, float x, float y) {
    GameScene* scene = GameScene::getGameScene();
    if (!scene) return;
    FrameAnim* burst = FrameAnim::create("lbossbm", scale);
    if (!burst) return;
    burst->setPosition(x, y);
    scene->addChild(burst, BURST_Z);
    burst->play(0.04f, 0, true);
}

void Enemy::onFrameEvent(Bone*, const std::string& event, int originFrame, int currentFrame) {
    log("Enemy %d: frame event \"%s\" (frames %d, %d)", m_item.id, event.c_str(), originFrame, currentFrame);
    if (event == "1119") {
        if (ParticleSystemQuad* system = sparks()) {
            // Measured from the monster's own origin, as the sparks become its child.
            system->setPosition(75, 65);
            addChild(system, 1);
        }
    } else if (event == "1120") {
        if (GameScene* scene = GameScene::getGameScene()) scene->ShowEffectLight(0);
    }
}
