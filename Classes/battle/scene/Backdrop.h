// The four themed backdrops a battle is drawn over (forest, desert, canyon, snow mountain), each
// a table of pieces built in order into a layer: pictures, ambient models, particle effects and
// drifting clouds. Building one also tells the live battle scene the size of one hole cell,
// taken from the theme's field picture, which the field lays its holes out by.
//
// Scales: s0 fills the layer's height with the first picture; s1 lies halfway between 1 and s0
// and sizes the field and the ground picture. Pieces are added at z 0 in table order (later
// pieces draw over earlier ones) unless their row gives a z.
//
// A drifting cloud crosses to the right edge, wraps to the left out of sight and comes back to
// its start, for ever, at `k` seconds a point; the wrap uses the cloud's unscaled width, so a
// cloud stretched wider than its picture is still partly on screen when it wraps.
#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {
class Layer;
}

class Backdrop {
public:
    enum class Theme { Forest = 0, Desert = 1, Canyon = 2, Snow = 3 };

    // The theme of real level `level` with `levelsPerMap` levels to a map: one map after
    // another for four maps, then a theme drawn at random. Fewer than one level per map counts
    // as one.
    static Theme themeOfLevel(int level, int levelsPerMap);

    // Builds `theme` into `layer`, whose content size is the screen. Returns the size of one
    // hole cell, from the field picture: ((width − 80) × x scale ÷ 3, height × y scale ÷ 3);
    // (0, 0) when the field picture is missing.
    static engine::Size build(Theme theme, engine::Layer* layer);

    // The two scales of a layer `layerHeight` high whose first picture is `pictureHeight` high;
    // both 1 for a missing picture.
    static float fullScale(float layerHeight, float pictureHeight);
    static float halfwayScale(float fullScale) { return fullScale - (fullScale - 1) * 0.5f; }
};
