// One reset for every test fixture: every singleton and static table of the engine and the
// game goes back to how a launch finds it, so no test sees what an earlier one read, stored,
// installed or left on screen.
//
// The game's singletons and static tables register their resets beside their own definitions
// (tools/Resets.h), and freshWorld() runs those the test program links; the engine's and the
// host's, which cannot see the game, are listed in freshWorld() itself. Every fixture calls it.
//
// It puts the game's own crossings back (installGameImport, when the program links the game)
// and the headless audio and message-box recorders in place, but chooses no paths and no view
// (the fixtures do, after calling it); it keeps the once-per-process first-run flag of the saved progress,
// which a test of the first run meets in a process of its own.
#pragma once

namespace test_support {

// Call at the start of SetUp, before the fixture sets paths and installs a backend, and at
// the end of TearDown.
void freshWorld();

}  // namespace test_support
