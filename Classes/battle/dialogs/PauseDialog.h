// The pause dialog and the mission review: one builder, two faces.
//
// With the pause flag it is the pause dialog (dialog number 1): continue resumes the battle,
// restart saves gold, equipment and keys, dresses the hero's model again and reloads the level,
// home reloads the saved progress and goes to level select. Without it, it is the mission review
// after a won level: its one button, continue, leads on to the result dialog with the win flag.
// The scene records the dialog and its continue button (GameScene::recordPauseDialog).
//
// The pause dialog does not open over a level that has ended (stopped with no count-down to
// run): its continue would have nothing to resume and would stand where the review belongs.
//
// Both faces carry the mission panel, centred on the dialog: the pause dialog's only lists the
// current missions; the review's pays the finished ones, round by round, and only then shows
// the review's continue (GameScene::setPlayMenuItem), which stays hidden until it does.
#pragma once

namespace engine {
class Ref;
}
class Dialog;

class PauseDialog {
public:
    static constexpr float BUTTON_SCALE = 0.7f;
    static constexpr float BUTTON_Y = 100;

    // Builds and pops in the dialog on the live battle scene.
    static void drawpause(bool pause, bool win);
    static void continueMenuCallback(engine::Ref* sender, Dialog* dialog, bool pause, bool win);
    static void loadMenuCallback(engine::Ref* sender, Dialog* dialog);
    static void homeMenuCallback(engine::Ref* sender, Dialog* dialog);
};
