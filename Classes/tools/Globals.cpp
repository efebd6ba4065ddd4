// The screen-size globals.
#include "tools/Globals.h"

#include "engine/Director.h"
#include "tools/Resets.h"

engine::Size g_winSize;
float g_fontSizeS = 0;
float g_fontSizeL = 0;
float g_fontSizeD = 0;
float g_fontSizeH = 0;
const ResetRegistration screenSizesReset("Globals", ResetStage::Tools, [] {
    g_winSize = engine::Size();
    g_fontSizeS = g_fontSizeL = g_fontSizeD = g_fontSizeH = 0;
});

void initGlobalVariable() {
    // The sizes stay 0 until this runs. A window 960 points wide gives 24, 27, 30 and 36.
    g_winSize = engine::Director::getInstance()->getWinSize();
    g_fontSizeS = g_winSize.width * 16 / 640;
    g_fontSizeL = g_winSize.width * 18 / 640;
    g_fontSizeD = g_winSize.width * 20 / 640;
    g_fontSizeH = g_winSize.width * 24 / 640;
}
