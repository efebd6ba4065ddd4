// What a rewarded video is for.
#pragma once

enum AdType {
    AD_TYPE_GIFT_BOX = 0,  // the in-battle gift box: gold, then the battle resumes
    AD_TYPE_SHOP = 1,      // the shop's free-gold row: gold and the shop's coin effect
    AD_TYPE_REBORN = 2,    // the out-of-lives panel: a life, and gold too
};
