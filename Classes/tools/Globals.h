// The screen-size globals every screen reads: the window size in points (the design size chosen
// at start) and four font sizes in proportion to its width. Filled once at launch.
#pragma once

#include "engine/Types.h"

extern engine::Size g_winSize;
extern float g_fontSizeS;  // width × 16 ÷ 640
extern float g_fontSizeL;  // width × 18 ÷ 640
extern float g_fontSizeD;  // width × 20 ÷ 640
extern float g_fontSizeH;  // width × 24 ÷ 640

// Fills the globals from the director's window size; call once the design resolution is set.
void initGlobalVariable();
