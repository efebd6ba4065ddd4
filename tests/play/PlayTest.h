// The fixture of the played-through tests: the game launched as the desktop launches it (the
// title first, the shipped design data under the writable folder's "assets"), English texts
// from a device set to English, a recording host whose interstitials the player closes, and the
// scripted player with people's strokes for the drawing challenges.
#pragma once

#include <memory>
#include <string>

#include "GameTest.h"
#include "ScriptedPlayer.h"
#include "core/GameApp.h"
#include "core/LanguageIndex.h"
#include "host/RecordingHost.h"

class PlayTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The language the device reports.
    virtual LanguageIndex deviceLanguage() const { return LANGUAGE_ENGLISH; }
    // Launches the application and steps past the title's splash to its menu.
    void launchToTitle();
    // From a level's result back to the title: the level select, then its back key; waits
    // there until the title's entry has played.
    void backToTitle();
    // Where the people's strokes are kept.
    static std::string humanStrokeFile();

    std::unique_ptr<host::RecordingHost> host;
    std::unique_ptr<ScriptedPlayer> player;
    GameApp app;
};
