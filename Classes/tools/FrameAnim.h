// A frame-by-frame animation from a sprite sheet under "image/frameAnim/": every frame is a
// sprite of its own, and playing shows one at a time on a schedule.
//
// The frames of sheet "name" are "name_0.png", "name_1.png", ... ; the first ten may also be
// numbered with two digits ("name_00.png" to "name_09.png"). The layer is as large as the largest
// frame times the scale, placed by its centre, and each frame is centred in it.
#pragma once

#include <string>
#include <vector>

#include "engine/Layer.h"

namespace engine {
class Sprite;
}

class FrameAnim : public engine::Layer {
public:
    static FrameAnim* create(const std::string& name, float scale);
    ~FrameAnim() override = default;

    bool init(const std::string& name, float scale);

    // Shows frame 0 and then the next frame every `interval` seconds. After the last frame it
    // starts over `repeatCount` more times (negative: for ever); then it removes itself when
    // `removeAtEnd`, else it stops with no frame shown. Nothing happens without frames.
    void play(float interval, int repeatCount, bool removeAtEnd);
    int getFrameNum() const { return static_cast<int>(m_frameSprites.size()); }

private:
    void showNextFrame(float dt);

    std::vector<engine::Sprite*> m_frameSprites;  // children of the layer
    std::string m_name;
    int m_currentFrame = 0;
    int m_repeatsLeft = 0;
    bool m_removeAtEnd = false;
};
