// The one place the layers are joined: fills `GameImport` (tools/GameImport.h) with what each
// upper layer answers for the layers below it. It sits above every layer and may include any of
// them; nothing includes it but the executables and the tests' fresh world.
#pragma once

// Called once before the application launches (and by every test's fresh world). Replaces
// every slot, so a slot a test filled goes back to the game's own.
void installGameImport();
