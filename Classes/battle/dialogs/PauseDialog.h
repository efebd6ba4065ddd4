// The pause dialog and the mission review: one builder, two faces.
//
// With the pause flag it is the pause dialog (dialog number 1): continue resumes the battle,
// restart saves gold, equipment and keys and reloads the level, home reloads the saved progress
// and goes to level select. Without it, it is the mission review after a won level: its one
// button, continue, leads on to the result dialog with the win flag. The scene records the dialog
// and its continue button (GameScene::recordPauseDialog).
//
// The pause dialog does not open over a level that has ended (stopped with no count-down to
// run): its continue would have nothing to resume and would stand where the review belongs.
//
// The mission panel, which lists the missions and pays finished ones in the review, belongs to
// the missions' own screen; until it is there the review's continue shows at once.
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
