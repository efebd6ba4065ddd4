// Static helpers shared across the game: buttons, labels and nine-slice pictures built the one
// way every screen wants them, toasts, the standard pop-in and pop-out of dialogs, fades, the
// percent dice, the millisecond clock, the armature speed-up, files under the writable path, and
// the names of the script container (core/ScriptContainer.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/Types.h"

struct lua_State;

namespace engine {
class Armature;
class Label;
class MenuItemSprite;
class Node;
class Ref;
class Scale9Sprite;
enum class TextHAlignment;
enum class TextVAlignment;
}  // namespace engine

class Tools {
public:
    // --- building blocks of screens ----------------------------------------------------------
    // A sprite menu item of three images: sprite frames when `fromFrames`, else files. An empty
    // selected or disabled name shows the normal image tinted grey instead; a missing normal image
    // gives a blank item of no size, never null.
    static engine::MenuItemSprite* createMenuItemSprite(const std::string& normal,
                                                        const std::string& selected,
                                                        const std::string& disabled,
                                                        const std::function<void(engine::Ref*)>& callback,
                                                        bool fromFrames);
    // A nine-slice picture (frame or file) stretched through the one-pixel square at its centre,
    // of the given content size. Null when the picture cannot be found.
    static engine::Scale9Sprite* Scale9Sprite_create(const std::string& name, const engine::Size& size,
                                                     bool fromFrame);
    // A TrueType label in the face of the current language, left and top aligned.
    static engine::Label* Label_create(const std::string& text, float fontSize);
    // A TrueType label in `box`, at `fontSize` or, when its lines would run below the box, at
    // the largest smaller size whose lines fit (never below half of `fontSize`): long texts and
    // the other language's longer words stay inside the space a screen gives them.
    static engine::Label* createLabelFittingBox(const std::string& text, const std::string& fontFile,
                                                float fontSize, const engine::Size& box,
                                                engine::TextHAlignment hAlignment,
                                                engine::TextVAlignment vAlignment);
    // A toast on `parent`: after `delay` it rises into place and fades in, stays, rises further
    // and fades out, then removes itself. Timings in seconds.
    static void showLightweightNotification(engine::Node* parent, const std::string& text, int zOrder,
                                            float delay, float duration);

    // --- the standard dialog animations ------------------------------------------------------
    // Grows `node` from `startScale` and `startOpacity` to its current scale and opacity, a
    // little past it first; a full-screen colour backdrop among its children keeps covering the
    // screen meanwhile. `callback` (may be empty) runs when it is done.
    static void dialogIn(engine::Node* node, const std::function<void()>& callback, float startScale = 0.5f,
                         uint8_t startOpacity = 0, float duration = 0.3f);
    // Shrinks and fades `node` out; its touch listeners and those of its whole subtree are
    // removed at once and it takes every touch until it is gone (shutTouches), so nothing on it
    // or beneath it can be pressed while it leaves.
    static void dialogOut(engine::Node* node, const std::function<void()>& callback, float endScale = 0.5f,
                          uint8_t endOpacity = 0, float duration = 0.3f);
    // The scale-and-fade parts of dialogIn and dialogOut, without the backdrop and listeners.
    static void scaleFadeIn(engine::Node* node, const std::function<void()>& callback, float startScale,
                            uint8_t startOpacity, float duration);
    static void scaleFadeOut(engine::Node* node, const std::function<void()>& callback, float endScale,
                             uint8_t endOpacity, float duration);
    // Fades to `opacity` over `duration` then runs `callback`; at once for a zero duration.
    static void fadeTo(engine::Node* node, uint8_t opacity, const std::function<void()>& callback,
                       float duration);

    // The node's unscaled rectangle in its parent's space.
    static engine::Rect getRect(const engine::Node* node);

    // --- chance ------------------------------------------------------------------------------
    // Rolls 0.00 to 99.99 and walks the percent list: the index the roll falls in, or -1 past it.
    static int randRateIndex(const std::vector<float>& percents);
    // The same over the entries after the running sum of the list has passed 100 (the sky part
    // of a spawn list).
    static int randRateSkyIndex(const std::vector<float>& percents);
    // The two walks for a given roll in hundredths of a percent (0 to 9999).
    static int rateIndexForRoll(const std::vector<float>& percents, int rollHundredths);
    static int rateSkyIndexForRoll(const std::vector<float>& percents, int rollHundredths);

    // --- time --------------------------------------------------------------------------------
    // Wall-clock milliseconds since the epoch, from the engine's clock.
    static int64_t millisecondNow();
    // Speeds the armature's current movement up so that it keeps pace with how often this is
    // called, never below normal speed. Calls less than a frame (1/30 s) apart count as a frame
    // apart, so the speed stays bounded. `previousTime` is the caller's time of the previous call
    // (0: none yet) and is updated to now.
    static void animSpeedUp(engine::Armature* armature, int64_t& previousTime);

    // --- files under the writable path -------------------------------------------------------
    // Opens writable path + folder + "/" + fileName (or the file straight under the writable
    // path without a folder) with `mode`, creating the folder first. Null after a logged failure.
    static FILE* openDocFile(const std::string& folder, const std::string& fileName, const char* mode);
    // Writes `length` bytes to that file, replacing it; nothing when it cannot be opened.
    static void saveData(const std::string& folder, const std::string& fileName, const unsigned char* bytes,
                         size_t length);
    // Copies the first `length` bytes into `buffer`, zero-filling past the end of `bytes`.
    static void vectorTochar(const std::vector<unsigned char>& bytes, unsigned char* buffer, size_t length);
    // Texts are already UTF-8.
    static std::string strToUtf8(const std::string& text) { return text; }

    // --- the script container ----------------------------------------------------------------
    // Forwarders to core/ScriptContainer.h, which says what they do; they are defined beside it,
    // so the toolkit itself needs nothing of the core.
    static const char* const kScriptSignature;
    static const size_t kScriptSignatureLength;
    static bool doEncryptFile(lua_State* L, const char* path);
    static void encrypt(unsigned char* buffer, size_t length);
    static std::string scrambleScript(const std::string& plain);
};
