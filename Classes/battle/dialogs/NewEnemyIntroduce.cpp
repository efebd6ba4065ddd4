// The new-monster lesson's steps and their panels.
#include "battle/dialogs/NewEnemyIntroduce.h"

#include <string>

#include "battle/dialogs/StoryDialog.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/TipsItem.h"
#include "engine/Log.h"
#include "tools/Check.h"
#include "tools/Resets.h"

NewEnemyIntroduce* NewEnemyIntroduce::s_instance = nullptr;
const ResetRegistration lessonReset("NewEnemyIntroduce", ResetStage::Battle,
                                    &NewEnemyIntroduce::destroyInstance);

namespace {

constexpr int MIDDLE_HOLE = 4;
constexpr int SPEAKER_HERO = 0;
constexpr int SPEAKER_LINES_OVER = 2;
constexpr int DIALOG_Z = 3;

// Monsters that come with a sun prop are shown without the spotlight.
bool comesWithSunProp(int enemyId) {
    // Both ends belong to the range: 4800 and 4899 get no spotlight, 4900 may.
    return enemyId >= 4800 && enemyId <= 4899;
}

}  // namespace

bool NewEnemyIntroduce::createForLevel() {
    const GameLevelItem* row = GameMgr::getGameLevelItem();
    if (!row || row->haveNewmonst == 0) return false;
    if (GameMgr::getNewEnemyIntroduce(GameMgr::getGameLevel())) return false;
    if (!GameMgr::getTipsItem()) return false;
    // The old lesson goes only once a new one is certain, so the early returns above leave a
    // running lesson as it is.
    destroyInstance();
    const int enemyId = row->newEnemyId != 0 ? row->newEnemyId : GameMgr::getInstance()->randCreateEnemyId();
    s_instance = new NewEnemyIntroduce(enemyId);
    return true;
}

void NewEnemyIntroduce::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

NewEnemyIntroduce::~NewEnemyIntroduce() {
    removeDialog();
}

void NewEnemyIntroduce::addEnemy() {
    GameMgr* battle = GameMgr::getInstance();
    const int hole = battle->randCreateEnemyGridIndex();
    ERR_FAIL_COND_MSG(hole < 0, "no free hole for the lesson's second monster");
    battle->addEnemy(hole, m_enemyId);
}

void NewEnemyIntroduce::next() {
    engine::log("NewEnemyIntroduce::next step %d", m_step);
    m_started = true;
    const bool bossLevel = GameMgr::isBossLevel();
    if (m_step >= Step_End) {
        finish();
        return;
    }
    if (m_step == Step_Start) {
        if (!bossLevel) GameMgr::getInstance()->addEnemy(MIDDLE_HOLE, m_enemyId);
    } else {
        removeDialog();
    }
    drawStoryDialog();
    // The drawing only sets the flag, because finish() deletes this object; after either finish()
    // call no member may be touched.
    if (m_ending) {
        finish();
        return;
    }
    if (m_step == Step_SecondKill && !bossLevel) addEnemy();
    // Raises the step as far as 12 only. Steps 12 and 13 are left through addStep() when a monster
    // dies, so calling next() cannot skip a kill.
    if (m_step <= Step_LastLine) ++m_step;
}

void NewEnemyIntroduce::drawStoryDialog() {
    const TipsItem* tips = GameMgr::getTipsItem();
    if (!tips) {
        m_ending = true;
        return;
    }
    const bool chinese = Language::getInstance()->isChinese();
    const std::string ownText = chinese ? tips->chinese : tips->english;
    std::string text;
    if (m_step <= Step_LastLine) {
        // The talk lists count from 1 and the steps from 0: step 0 shows list 1, step 10 shows
        // list 11.
        const std::vector<TipsTalk>& talk = tips->talk(m_step + 1);
        m_speaker = talk.empty() ? SPEAKER_LINES_OVER : talk.front().talkerID;
        if (!talk.empty()) text = chinese ? talk.front().chinese : talk.front().english;
    } else if (m_step == Step_KillOrder) {
        m_speaker = SPEAKER_HERO;
        text = ownText;
    } else {
        m_speaker = SPEAKER_HERO;
        text = Language::getInstance()->getLanguageByInfo("NewEnemyIntroduce001");
    }
    // With speaker 2 at step 3 of an ordinary level, m_step jumps to 12 and the row's own text is
    // drawn in the same call; next() then leaves 12 alone, as it is above Step_LastLine.
    if (m_speaker == SPEAKER_LINES_OVER) {
        if (GameMgr::isBossLevel()) {
            m_step = Step_End;
            m_ending = true;
            return;
        }
        m_step = Step_KillOrder;
        m_speaker = SPEAKER_HERO;
        text = ownText;
    }
    // Every tenth level goes without the spotlight too: level 20 has none, level 21 may.
    const bool spotlight =
        m_step == Step_KillOrder && !comesWithSunProp(m_enemyId) && GameMgr::getGameLevel() % 10 != 0;
    GameScene* scene = GameScene::getGameScene();
    ERR_FAIL_NULL(scene);
    m_dialog = StoryDialog::create(text, spotlight, m_step, m_speaker, tips->name);
    ERR_FAIL_NULL(m_dialog);
    scene->addChild(m_dialog, DIALOG_Z);
}

void NewEnemyIntroduce::removeDialog() {
    if (!m_dialog) return;
    m_dialog->stopAllActions();
    m_dialog->removeFromParent();
    m_dialog = nullptr;
}

void NewEnemyIntroduce::finish() {
    GameMgr::saveNewEnemyIntroduce(GameMgr::getGameLevel(), true);
    const bool bossLevel = GameMgr::isBossLevel();
    // Deletes this object, so only the local and statics are used below. The lesson must be gone
    // before startGame(), since its existence holds the battle.
    destroyInstance();
    if (!bossLevel && GameMgr::isInstance()) GameMgr::getInstance()->startGame();
}
