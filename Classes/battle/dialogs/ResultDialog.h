// The result dialog over a finished level, opened on the live battle scene: after a loss at
// once, after a win from the mission review's continue button.
//
// A win is rated with one to three stars: one for winning, one for more than 70 % of hp max
// left, one for 30 kills or more. The hp share is the one the level was won with, before a
// level-up raised hp max. The level's kill record, its stars and the highest level cleared are
// saved in one store transaction that is committed before the dialog is built, so a process
// killed while the dialog shows keeps them. A kill record only ever rises; a win with no kills
// leaves the stored best alone. A loss saves nothing.
//
// Buttons by tag: 1 next level (after the stage interstitial; level select from the last
// level), 2 level select, 3 repeat (through the lives rule: without a life the out-of-lives
// panel slides in over the dialog, and the repeat starts by itself once a life is there), 5 shop
// (over the dialog, which is there again when the shop closes).
//
// The dialog waiting for the next-level interstitial is held in one slot; the interstitial's end
// acts only while that dialog is still on the running battle scene, so an end that comes after
// the player left by another way opens nothing.
#pragma once

namespace engine {
class Ref;
}
class Dialog;

class ResultDialog {
public:
    enum ButtonTag { Tag_Next = 1, Tag_Select = 2, Tag_Repeat = 3, Tag_Shop = 5 };
    static constexpr float HP_STAR_SHARE = 0.7f;
    static constexpr int KILL_STAR_COUNT = 30;

    // Stars of a won level: 1, plus one for `hpShare` above 0.7, plus one for `kills` >= 30.
    static int starsFor(float hpShare, int kills);
    // The new-record mark: more kills than the stored best, on a level won before.
    static bool isNewRecord(int kills, int storedKills, int storedStars);

    // Builds and pops in the dialog on the live battle scene (nothing without one).
    static void showAccountDialog(bool win);
    // Every button of the dialog; the sender's tag says which.
    static void accountDialogCallback(engine::Ref* sender, Dialog* dialog);
    // The next-level interstitial has ended: the dialog pops out and the next level starts.
    static void onInterstitialAdEnd();
    // The dialog waiting for the next-level interstitial, or null.
    static Dialog* getWaitingForAd();

private:
    static void showLoss(Dialog* dialog);
    static void showWin(Dialog* dialog);
    static void repeatLevel(Dialog* dialog);
    static void startRepeat();
    static void waitForLife(Dialog* dialog);
};
