// The two story pictures before the very first level's introduction, each a full-screen button
// on the battle scene's story layer. The battle waits paused under them; the second picture's
// tap clears the story layer and opens the introduction.
#pragma once

namespace engine {
class Ref;
}

class StoryPictures {
public:
    static void pictureStory();
    static void picture1Callback(engine::Ref* sender);
    static void picture2Callback(engine::Ref* sender);
};
