// The fixture of the dialog suites: a battle fixture that finds the dialogs on the battle scene,
// presses their buttons with taps and plays a level to its end.
#pragma once

#include <string>

#include "BattleTest.h"
#include "battle/scene/GameScene.h"
#include "engine/MenuItem.h"
#include "tools/Dialog.h"

class DialogTest : public BattleTest {
protected:
    GameScene* scene() const { return GameScene::getGameScene(); }
    // The dialog added last to the battle scene, or null.
    Dialog* topDialog() const;
    int dialogCount() const;
    // The first visible button below `root` with `tag`, or null.
    static engine::MenuItem* buttonTagged(engine::Node* root, int tag);
    // Sprites below `root` showing the sprite frame or the picture file `name`.
    static int countPictures(engine::Node* root, const std::string& name);
    static bool showsPicture(engine::Node* root, const std::string& name) {
        return countPictures(root, name) > 0;
    }
    // A tap on the middle of `node`.
    void tapOn(engine::Node* node);
    // Steps until `done` holds, at most `seconds`; false when it never did.
    template <typename Done>
    bool stepUntil(Done done, double seconds = 10) {
        for (int frame = 0; frame < seconds * 30; ++frame) {
            if (done()) return true;
            step();
        }
        return done();
    }
    // Steps until a new battle scene has replaced `oldScene`: the loading screen between loads
    // its pictures in the background, so this waits in real time (up to 10 s). False when no
    // new battle came.
    bool stepThroughLoading(const GameScene* oldScene);
    // Wins the level by its rule's counters and taps through the review to the result dialog.
    void winToResult();
    // Once the review has opened and its mission panel has shown its continue, continue is
    // tapped; true when the result dialog followed.
    bool continueReview();
    // The hero's hp share for the level's end.
    void setHpShare(float share);
};
