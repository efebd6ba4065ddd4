// The game's application object: what the engine calls when launching has finished, when the
// app leaves the screen and when it comes back. It prepares the ad facade and the review prompt,
// the file search paths, the texts, the window and its design resolution, the frame rate and the
// screen-size globals, seeds the random generator and runs the first scene.
//
// Search paths: the writable folder, its "assets", the "assets" folder, then the folder of art,
// sound and fonts the build made (tools/makeassets), whose place the build writes into the game.
//
// The design size keeps the frame's aspect ratio and is exactly 768 wide or exactly 1024 high,
// at least 768 × 1024: the no-border policy then fills the frame without cropping or bars.
#pragma once

#include "engine/Application.h"
#include "engine/Types.h"

// The first scene and the battle's pause on the way to the background come from above through
// `GameImport` (tools/GameImport.h).
class GameApp : public engine::Application {
public:
    GameApp() = default;
    ~GameApp() override = default;

    bool applicationDidFinishLaunching() override;
    // Stops the frame loop and pauses the music on the audio engine itself, so the player's
    // music switch and its was-playing mark stay as they were.
    void applicationDidEnterBackground() override;
    // Restarts the frame loop; resumes the music only while the music switch is on.
    void applicationWillEnterForeground() override;
    // Asks for 8-bit colour and alpha, a 24-bit depth and an 8-bit stencil buffer.
    void initGLContextAttrs() override;

    // Overwrites the window size and frame zoom from the optional plain script "screenInfo.lua"
    // (global table "screenInfo" with "width", "height" and "factor"). Without the file both are
    // left alone, and so are both when the script fails to load or run (the error is logged) or
    // "screenInfo" is not a table (the loader's box). A key that is missing, not a number or out
    // of range (sides 1 to 16384, zoom 0.25 to 4) keeps its value, so a partial or absurd table
    // never makes an empty or unbounded window.
    static void getScreenInfo(engine::Size& size, float& factor);
};
