// What the battle's dialogs share: a modal dialog over the live battle scene with its veil, the
// standard pop-out that removes it, and the celebration pieces the result and the level-up
// dialogs both show.
//
// Every battle dialog sits at z 2 on the battle scene and starts with a full-screen black veil
// centred on the scene; it pops in and out with the standard dialog animations (scale 0.5,
// opacity 0, 0.3 s).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Menu;
class MenuItemSprite;
class Node;
class Ref;
}  // namespace engine
class Dialog;
class GameScene;

namespace BattleDialog {

constexpr int Z_ORDER = 2;

// A dialog with a veil of `veilAlpha` added to `scene`; null without a scene. It holds the
// battle (GameScene::isBattleHeld) from then until it closes or lets go.
Dialog* open(GameScene* scene, uint8_t veilAlpha);
// Gives back the dialog's hold on the battle, for a dialog that hands the battle back before it
// has gone.
void letGo(Dialog* dialog);
void popIn(Dialog* dialog);
// Pops `dialog` out, removes it, then runs `then` (may be empty). A leaving dialog gives back
// the hold it took on the battle at once and is no longer the scene's pause dialog, so nothing
// reads it (the back key, a resume) while it animates out.
void close(Dialog* dialog, const std::function<void()>& then = nullptr);
// Replaces the running scene with the level select (nothing when no level select answers).
void toLevelSelect();

// A button of one sprite frame (pressed and disabled: the frame tinted) at `x`, `y`; null when
// the frame is missing.
engine::MenuItemSprite* frameButton(const std::string& frame, float x, float y,
                                    const std::function<void(engine::Ref*)>& callback);
// One menu at the origin holding the buttons that exist.
engine::Menu* menuOf(std::initializer_list<engine::MenuItemSprite*> buttons);

// The two star bursts at the top centre of `background` and the light rocking behind its
// middle, all at z -1.
void addCelebration(engine::Node* background);

}  // namespace BattleDialog
