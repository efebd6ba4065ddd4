// The looks, one small function each.
#include "Artwork.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "AssetList.h"

namespace art {

namespace {

// Paints placeholder pictures from a look's name, using simple shapes on a Canvas. paintLook is
// the way in: it picks one painter by look and hands it the picture's name, which settles the
// colour, the map theme or the variant, so no other settings are needed. Shapes are given as
// shares of the canvas size, with y growing downwards, and are laid back to front, so the order of
// calls within a painter matters. Words are drawn through Faces, which picks a font painter by the
// text.
constexpr float kPi = 3.14159265f;

// Hue runs from 0 to 1 and wraps, so 1 is red again; it must not be negative. Saturation and value
// are also 0 to 1, as the results are scaled straight to bytes.
Rgba hsv(float h, float s, float v, uint8_t a = 255) {
    h = std::fmod(h, 1.0f) * 6;
    const int i = int(h);
    // The hue's sixth picks which channels are highest and lowest, and f is how far into it the
    // hue lies. Hue 0.5 gives sixth 3 and f 0, so at full saturation and value r is 0 and g and b
    // are 1: cyan.
    const float f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    float r = v, g = t, b = p;
    switch (i) {
        case 1:
            r = q, g = v, b = p;
            break;
        case 2:
            r = p, g = v, b = t;
            break;
        case 3:
            r = p, g = q, b = v;
            break;
        case 4:
            r = t, g = p, b = v;
            break;
        case 5:
            r = v, g = p, b = q;
            break;
        default:
            break;
    }
    return {uint8_t(r * 255), uint8_t(g * 255), uint8_t(b * 255), a};
}

// Flat colours shared by the backdrop painters, so that the sky, ground, hills and sides of one
// map match.
struct Theme {
    Rgba skyTop, skyBottom, ground, accent;
};

// The four map themes: forest, desert, canyon, snow mountain.
Theme themeOf(const std::string& name) {
    static const Theme themes[4] = {
        {{90, 170, 235, 255}, {190, 230, 250, 255}, {80, 150, 60, 255}, {40, 100, 40, 255}},
        {{240, 180, 90, 255}, {250, 225, 160, 255}, {215, 180, 110, 255}, {170, 120, 60, 255}},
        {{200, 110, 70, 255}, {245, 190, 140, 255}, {160, 90, 60, 255}, {110, 60, 40, 255}},
        {{120, 160, 210, 255}, {225, 235, 250, 255}, {235, 240, 250, 255}, {150, 170, 200, 255}},
    };
    // The character after "map" picks the theme: "map3" gives '3' - '1' = 2, the canyon. A name
    // without "map", or ending in it, gets the forest. The clamp keeps other characters inside the
    // table, so '0' gives the first theme and '9' the last.
    const size_t at = name.find("map");
    const int index = at != std::string::npos && at + 3 < name.size() ? name[at + 3] - '1' : 0;
    return themes[std::clamp(index, 0, 3)];
}

// As a float, so that products with shares are not cut to whole pixels.
float w(const Canvas& c) {
    return float(c.width());
}
float h(const Canvas& c) {
    return float(c.height());
}

// --- symbols: the icons no face has a glyph for, drawn as shapes in a box of `size` ------------

void gearSymbol(Canvas& c, float cx, float cy, float size, Rgba colour) {
    const float r = size / 2;
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float a = tooth * kPi / 4;
        c.line({cx + std::cos(a) * r * 0.55f, cy + std::sin(a) * r * 0.55f},
               {cx + std::cos(a) * r * 0.95f, cy + std::sin(a) * r * 0.95f}, r * 0.3f, colour);
    }
    c.ellipse(cx, cy, r * 0.7f, r * 0.7f, colour);
    c.ellipse(cx, cy, r * 0.3f, r * 0.3f, colour.shaded(-0.6f));
}

void hourglassSymbol(Canvas& c, float cx, float cy, float size, Rgba colour) {
    const float half = size / 2, waist = size * 0.06f;
    const Rgba frame = colour.shaded(-0.3f), glass{225, 240, 250, 230}, sand{240, 200, 80, 255};
    c.polygon({{cx - half * 0.7f, cy - half * 0.85f},
               {cx + half * 0.7f, cy - half * 0.85f},
               {cx + waist, cy},
               {cx + half * 0.7f, cy + half * 0.85f},
               {cx - half * 0.7f, cy + half * 0.85f},
               {cx - waist, cy}},
              glass);
    // Sand running out of the top bulb into the bottom one.
    c.polygon({{cx - half * 0.35f, cy - half * 0.42f}, {cx + half * 0.35f, cy - half * 0.42f}, {cx, cy}},
              sand);
    c.line({cx, cy}, {cx, cy + half * 0.6f}, size * 0.03f, sand);
    c.polygon({{cx, cy + half * 0.5f},
               {cx + half * 0.6f, cy + half * 0.85f},
               {cx - half * 0.6f, cy + half * 0.85f}},
              sand);
    for (float y : {cy - half, cy + half - size * 0.1f})
        c.roundedRect(cx - half * 0.85f, y, half * 1.7f, size * 0.1f, size * 0.03f, frame);
}

void crossSymbol(Canvas& c, float cx, float cy, float size, Rgba colour) {
    const float d = size * 0.35f;
    c.line({cx - d, cy - d}, {cx + d, cy + d}, size * 0.18f, colour);
    c.line({cx - d, cy + d}, {cx + d, cy - d}, size * 0.18f, colour);
}

void tickSymbol(Canvas& c, float cx, float cy, float size, Rgba colour) {
    const float d = size * 0.4f;
    c.line({cx - d, cy}, {cx - d * 0.25f, cy + d * 0.7f}, size * 0.18f, colour);
    c.line({cx - d * 0.25f, cy + d * 0.7f}, {cx + d, cy - d * 0.7f}, size * 0.18f, colour);
}

void playSymbol(Canvas& c, float cx, float cy, float size, Rgba colour) {
    const float d = size * 0.4f;
    c.polygon({{cx - d * 0.7f, cy - d}, {cx + d, cy}, {cx - d * 0.7f, cy + d}}, colour);
}

void cartSymbol(Canvas& c, float cx, float cy, float size, Rgba colour) {
    const float d = size / 2;
    c.line({cx - d, cy - d * 0.6f}, {cx - d * 0.65f, cy - d * 0.6f}, size * 0.09f, colour);
    c.polygon({{cx - d * 0.7f, cy - d * 0.4f},
               {cx + d * 0.9f, cy - d * 0.4f},
               {cx + d * 0.65f, cy + d * 0.35f},
               {cx - d * 0.45f, cy + d * 0.35f}},
              colour);
    for (float x : {cx - d * 0.3f, cx + d * 0.5f}) c.ellipse(x, cy + d * 0.65f, d * 0.16f, d * 0.16f, colour);
}

void uploadSymbol(Canvas& c, float cx, float cy, float size, Rgba colour) {
    const float d = size / 2;
    // A cloud with an arrow rising into it.
    c.ellipse(cx - d * 0.35f, cy - d * 0.05f, d * 0.45f, d * 0.35f, colour);
    c.ellipse(cx + d * 0.2f, cy - d * 0.2f, d * 0.55f, d * 0.45f, colour);
    c.roundedRect(cx - d * 0.8f, cy - d * 0.05f, d * 1.6f, d * 0.45f, d * 0.2f, colour);
    const Rgba arrow = colour.shaded(-0.6f);
    c.polygon({{cx, cy - d * 0.45f}, {cx + d * 0.35f, cy - d * 0.05f}, {cx - d * 0.35f, cy - d * 0.05f}},
              arrow);
    c.line({cx, cy - d * 0.1f}, {cx, cy + d * 0.8f}, d * 0.22f, arrow);
}

void trophySymbol(Canvas& c, float cx, float cy, float size, Rgba colour) {
    const float d = size / 2;
    const Rgba gold{250, 200, 50, 255};
    for (int side : {-1, 1})
        c.ellipse(cx + side * d * 0.55f, cy - d * 0.35f, d * 0.28f, d * 0.28f, gold.shaded(-0.3f));
    c.polygon({{cx - d * 0.6f, cy - d * 0.75f},
               {cx + d * 0.6f, cy - d * 0.75f},
               {cx + d * 0.4f, cy + d * 0.05f},
               {cx - d * 0.4f, cy + d * 0.05f}},
              gold);
    c.roundedRect(cx - d * 0.1f, cy, d * 0.2f, d * 0.45f, 2, gold.shaded(-0.3f));
    c.roundedRect(cx - d * 0.45f, cy + d * 0.45f, d * 0.9f, d * 0.3f, 3, colour);
    c.star(cx, cy - d * 0.4f, d * 0.22f, d * 0.1f, 5, Rgba{255, 255, 255, 255});
}

using SymbolDrawer = void (*)(Canvas&, float, float, float, Rgba);

const std::map<std::string, SymbolDrawer>& symbols() {
    static const std::map<std::string, SymbolDrawer> drawers = {
        {"gear", gearSymbol},     {"hourglass", hourglassSymbol}, {"cross", crossSymbol},
        {"tick", tickSymbol},     {"play", playSymbol},           {"cart", cartSymbol},
        {"upload", uploadSymbol}, {"trophy", trophySymbol}};
    return drawers;
}

// "@name" draws the named symbol in the middle; "@name<" in the left part, leaving the right
// for a label the screen puts there (a price).
bool drawSymbol(Canvas& c, const std::string& words, Rgba colour, float sizeShare) {
    const auto found = symbols().find(symbolName(words));
    if (found == symbols().end()) return false;
    const bool left = words.back() == '<';
    const float size = std::min(w(c) * (left ? 0.35f : 0.8f), h(c) * sizeShare * 1.5f);
    const float cx = left ? w(c) * 0.2f : w(c) / 2;
    found->second(c, cx + size * 0.03f, h(c) / 2 + size * 0.04f, size, colour.shaded(-0.75f).withAlpha(160));
    found->second(c, cx, h(c) / 2, size, colour);
    return true;
}

void drawWords(Canvas& c, Faces& faces, const std::string& words, Rgba colour, float sizeShare = 0.5f) {
    if (words.empty() || drawSymbol(c, words, colour, sizeShare)) return;
    const int pixels = std::max(8, int(h(c) * sizeShare));
    faces.forWords(words).drawCentred(c, words, w(c) / 2, h(c) / 2, pixels, w(c) * 0.86f, colour,
                                      std::max(1, pixels / 16));
}

// --- backdrops ---------------------------------------------------------------------------------

void sky(Canvas& c, const std::string& name) {
    const Theme theme = themeOf(name);
    c.verticalGradient(theme.skyTop, theme.skyBottom);
    // The five sky lanes the flyers come down: faint bands across the upper half.
    for (int lane = 0; lane < 5; ++lane) {
        // Lane centres fall at 10, 30, 50, 70 and 90% of the width. Each band is 14% wide, which
        // leaves 6% between neighbours.
        const float x = w(c) * (lane + 0.5f) / 5;
        c.roundedRect(x - w(c) * 0.07f, h(c) * 0.04f, w(c) * 0.14f, h(c) * 0.5f, w(c) * 0.07f,
                      Rgba{255, 255, 255, 40});
    }
    // Four clouds, alternately 8% and 13% down the picture.
    for (int i = 0; i < 4; ++i)
        c.ellipse(w(c) * (0.15f + 0.23f * i), h(c) * (0.08f + 0.05f * (i % 2)), w(c) * 0.09f, h(c) * 0.025f,
                  Rgba{255, 255, 255, 170});
}

// Where the battle stands its nine monsters over the field picture, as shares of the picture:
// the cells' columns (nudged per cell, the field drawn a little left of centre) and the feet of
// a standing monster, a third of a cell above each cell's middle.
Point holeOf(int hole) {
    static const float nudges[9] = {40, 0, -30, 20, 0, -15, 0, 0, 0};
    const int row = hole / 3, column = hole % 3;
    const float cell = (768 - 80) / 3.0f;
    const float x = 384 + (column - 1) * cell + nudges[hole] + 20;
    static const float feet[3] = {0.11f, 0.43f, 0.76f};
    return {x / 768, feet[row]};
}

void ground(Canvas& c, const std::string& name) {
    const Theme theme = themeOf(name);
    c.verticalGradient(theme.ground.shaded(0.15f), theme.ground.shaded(-0.2f));
    // The nine holes, three by three, smaller towards the back as the cells are.
    for (int hole = 0; hole < 9; ++hole) {
        const Point at = holeOf(hole);
        const int row = hole / 3;
        const float depth = 0.8f + 0.1f * static_cast<float>(row);
        const float cx = w(c) * at.x, cy = h(c) * at.y;
        c.ellipse(cx, cy + h(c) * 0.015f, w(c) * 0.12f * depth, h(c) * 0.065f * depth,
                  theme.accent.shaded(-0.3f));
        c.ellipse(cx, cy, w(c) * 0.11f * depth, h(c) * 0.055f * depth, Rgba{25, 18, 12, 255});
    }
}

// A wavy ridge closed down to the bottom corners; what lies above it is left unpainted, so it can
// be laid over a sky.
void hills(Canvas& c, const std::string& name) {
    const Theme theme = themeOf(name);
    std::vector<Point> outline{{0, h(c)}};
    for (int i = 0; i <= 16; ++i) {
        const float x = w(c) * i / 16;
        // The ridge stays between 15 and 55% of the height from the top. The name's length shifts
        // the wave, so names of different lengths get different outlines.
        outline.push_back({x, h(c) * (0.35f + 0.2f * std::sin(i * 1.3f + name.size()))});
    }
    outline.push_back({w(c), h(c)});
    c.polygon(outline, theme.accent);
}

// Mountains behind the field's back row: the picture's lower part is left clear, for it lies over
// the top row of holes.
void ridge(Canvas& c, const std::string& name) {
    const Theme theme = themeOf(name);
    std::vector<Point> outline{{0, h(c) * 0.55f}};
    for (int i = 0; i <= 16; ++i) {
        const float x = w(c) * i / 16;
        outline.push_back({x, h(c) * (0.15f + 0.12f * std::sin(i * 1.3f + name.size()))});
    }
    outline.push_back({w(c), h(c) * 0.55f});
    c.polygon(outline, theme.accent);
}

// Rocks at the two ends of a picture laid across the middle row of holes, the middle left clear.
void outcrops(Canvas& c, const std::string& name) {
    const Theme theme = themeOf(name);
    for (const float x : {0.0f, w(c)}) {
        c.ellipse(x, h(c) * 0.6f, w(c) * 0.11f, h(c) * 0.35f, theme.accent.shaded(-0.2f));
        c.ellipse(x, h(c) * 0.8f, w(c) * 0.14f, h(c) * 0.22f, theme.accent);
    }
}

void side(Canvas& c, const std::string& name) {
    const Theme theme = themeOf(name);
    // Either "left" or a capital L anywhere in the name makes it the left side; other names are
    // taken as the right.
    const bool left = name.find("left") != std::string::npos || name.find('L') != std::string::npos;
    const float x = left ? w(c) * 0.35f : w(c) * 0.65f;
    c.roundedRect(x - w(c) * 0.08f, h(c) * 0.45f, w(c) * 0.16f, h(c) * 0.55f, 4, theme.accent.shaded(-0.4f));
    // Drawn after the post, so it covers the post's upper end.
    c.ellipse(x, h(c) * 0.38f, w(c) * 0.34f, h(c) * 0.3f, theme.accent);
}

// Three overlapping ellipses, the middle one raised by a tenth of the height. The name plays no
// part.
void cloud(Canvas& c, const std::string&) {
    for (int i = 0; i < 3; ++i)
        c.ellipse(w(c) * (0.3f + 0.2f * i), h(c) * (0.55f - 0.1f * (i % 2)), w(c) * 0.25f, h(c) * 0.35f,
                  Rgba{255, 255, 255, 220});
}

// The sky covers the whole canvas, so it must come before the hills and the star.
void photo(Canvas& c, const std::string& name) {
    sky(c, name);
    hills(c, name);
    c.star(w(c) * 0.75f, h(c) * 0.2f, h(c) * 0.1f, h(c) * 0.05f, 8, Rgba{255, 230, 120, 255});
}

// --- interface ---------------------------------------------------------------------------------

void button(Canvas& c, const std::string& name, const std::string& words, Faces& faces) {
    const Rgba colour = hueOf(name, 0.6f, 0.8f);
    // The darker base reaches the bottom while the face stops at 90% of the height, so a lower
    // edge shows like a raised button's.
    c.roundedRect(0, h(c) * 0.06f, w(c), h(c) * 0.94f, h(c) * 0.3f, colour.shaded(-0.45f));
    c.roundedRect(0, 0, w(c), h(c) * 0.9f, h(c) * 0.3f, colour);
    // A translucent lighter strip near the top, drawn before the words so that it does not veil
    // them.
    c.roundedRect(w(c) * 0.06f, h(c) * 0.08f, w(c) * 0.88f, h(c) * 0.3f, h(c) * 0.15f,
                  colour.shaded(0.35f).withAlpha(150));
    drawWords(c, faces, words, Rgba{255, 255, 255, 255}, 0.46f);
}

// A panel for white words: dark inside.
void darkPanel(Canvas& c, const std::string& name) {
    const Rgba colour = hueOf(name, 0.45f, 0.45f);
    const float r = std::min(w(c), h(c)) * 0.08f;
    c.roundedRect(0, 0, w(c), h(c), r, colour.shaded(0.4f));
    c.roundedRect(4, 4, w(c) - 8, h(c) - 8, r, colour.shaded(-0.35f));
}

void panel(Canvas& c, const std::string& name, const std::string& words, Faces& faces) {
    const Rgba colour = hueOf(name, 0.35f, 0.55f);
    const float r = std::min(w(c), h(c)) * 0.08f;
    c.roundedRect(0, 0, w(c), h(c), r, colour.shaded(-0.5f));
    // Inset by 4 pixels on each side, which leaves the dark rectangle showing as a border.
    c.roundedRect(4, 4, w(c) - 8, h(c) - 8, r, colour.shaded(0.55f).withAlpha(235));
    // Text takes 30% of the height but stops growing at about 60 pixels: a panel 600 high uses a
    // share of 0.1.
    drawWords(c, faces, words, colour.shaded(-0.3f), std::min(0.3f, 60 / h(c)));
}

// A dialog's title over the theme name placed at the same point: the title in the picture's top
// band, the rest clear.
void titleFrame(Canvas& c, const std::string& name, const std::string& words, Faces& faces) {
    const Rgba colour = hueOf(name, 0.35f, 0.55f);
    const float band = std::min(70.0f, h(c) * 0.2f);
    c.roundedRect(0, 0, w(c), band, band / 3, colour.shaded(-0.3f));
    if (words.empty()) return;
    const int pixels = int(band * 0.6f);
    faces.forWords(words).drawCentred(c, words, w(c) / 2, band / 2, pixels, w(c) * 0.86f,
                                      Rgba{255, 255, 255, 255}, std::max(1, pixels / 16));
}

void bar(Canvas& c, const std::string& name) {
    Rgba colour = hueOf(name, 0.8f, 0.9f);
    if (name.find("blood") != std::string::npos || name.find("xueliang") != std::string::npos)
        colour = {220, 40, 40, 255};
    // Tested after the red case so that it wins: a name with both "blood" and "Bg" is the dark
    // backing, not the red fill. The match is anywhere in the name.
    if (name.find("di") != std::string::npos || name.find("Bg") != std::string::npos)
        colour = {50, 40, 40, 255};
    c.roundedRect(0, 0, w(c), h(c), h(c) / 2, colour.shaded(-0.4f));
    // Inset by 2 pixels with the corner radius cut by 2 as well, so the rim keeps an even width
    // round the ends.
    c.roundedRect(2, 2, w(c) - 4, h(c) - 4, h(c) / 2 - 2, colour);
    c.roundedRect(4, 3, w(c) - 8, (h(c) - 6) / 2, h(c) / 4, colour.shaded(0.4f).withAlpha(140));
}

// The frame of a bar whose fill is drawn under it: a rim with the middle clear.
void rim(Canvas& c, const std::string&) {
    const Rgba edge{50, 40, 40, 255};
    const float t = 4;
    c.roundedRect(0, 0, w(c), t, t / 2, edge);
    c.roundedRect(0, h(c) - t, w(c), t, t / 2, edge);
    c.roundedRect(0, 0, t, h(c), t / 2, edge);
    c.roundedRect(w(c) - t, 0, t, h(c), t / 2, edge);
}

// Paints four edge bands only and leaves the middle untouched. The edge is 2% of the width but at
// least 6 pixels: 15.36 for a width of 768, 6 for 200.
void screenFrame(Canvas& c, const std::string& name) {
    const Rgba colour = hueOf(name, 0.5f, 0.5f);
    const float edge = std::max(6.0f, w(c) * 0.02f);
    c.roundedRect(0, 0, w(c), edge, 0, colour);
    // The bottom band is three times as thick as the others.
    c.roundedRect(0, h(c) - edge * 3, w(c), edge * 3, 0, colour);
    c.roundedRect(0, 0, edge, h(c), 0, colour);
    c.roundedRect(w(c) - edge, 0, edge, h(c), 0, colour);
}

void ball(Canvas& c, const std::string& name) {
    const Rgba colour = hueOf(name, 0.7f, 0.95f);
    // The shorter side sets the radius, so the ball stays round on an oblong canvas.
    const float r = std::min(w(c), h(c)) / 2;
    // The full-size dark disc stays visible as a rim of a tenth of the radius.
    c.ellipse(w(c) / 2, h(c) / 2, r, r, colour.shaded(-0.5f));
    c.ellipse(w(c) / 2, h(c) / 2, r * 0.9f, r * 0.9f, colour);
    c.ellipse(w(c) * 0.4f, h(c) * 0.38f, r * 0.35f, r * 0.25f, Rgba{255, 255, 255, 170});
    c.star(w(c) / 2, h(c) / 2, r * 0.5f, r * 0.22f, 5, colour.shaded(0.6f));
}

// A darker disc under a lighter one leaves the rim, and an upright bar marks the middle. The
// colours are fixed, whatever the name.
void coin(Canvas& c, const std::string&) {
    const float r = std::min(w(c), h(c)) / 2;
    c.ellipse(w(c) / 2, h(c) / 2, r, r, Rgba{170, 120, 20, 255});
    c.ellipse(w(c) / 2, h(c) / 2, r * 0.82f, r * 0.82f, Rgba{250, 200, 50, 255});
    c.roundedRect(w(c) * 0.44f, h(c) * 0.28f, w(c) * 0.12f, h(c) * 0.44f, 2, Rgba{200, 150, 30, 255});
}

void key(Canvas& c, const std::string&) {
    const Rgba gold{245, 200, 60, 255};
    c.ellipse(w(c) * 0.3f, h(c) * 0.5f, w(c) * 0.22f, h(c) * 0.22f, gold);
    c.line({w(c) * 0.45f, h(c) * 0.5f}, {w(c) * 0.92f, h(c) * 0.5f}, h(c) * 0.12f, gold);
    // The single tooth, hanging from the shaft at 80% of the width.
    c.line({w(c) * 0.8f, h(c) * 0.5f}, {w(c) * 0.8f, h(c) * 0.7f}, h(c) * 0.1f, gold);
}

// Stars won are gold; a star not won ("star2", "star4") is grey and a locked level's ("star1",
// "...Lock...") darker.
void starLook(Canvas& c, const std::string& name) {
    // The whole file name is compared, extension included, while "Lock" may stand anywhere in it.
    const bool locked = name == "star1.png" || name.find("Lock") != std::string::npos;
    const bool empty = locked || name == "star2.png" || name == "star4.png";
    // Locked is asked first because a locked star also counts as empty.
    const Rgba colour = locked  ? Rgba{80, 80, 90, 255}
                        : empty ? Rgba{150, 150, 160, 255}
                                : Rgba{255, 210, 40, 255};
    const float r = std::min(w(c), h(c)) / 2;
    // A darker star, larger and a little lower, lies behind as the outline.
    c.star(w(c) / 2, h(c) / 2 + r * 0.05f, r, r * 0.45f, 5, colour.shaded(-0.4f));
    c.star(w(c) / 2, h(c) / 2, r * 0.88f, r * 0.4f, 5, colour);
}

void glow(Canvas& c, const std::string& name) {
    const Rgba colour = hueOf(name, 0.4f, 1.0f);
    const float r = std::min(w(c), h(c)) / 2;
    // Ten faint discs from large to small: the centre is covered by all ten and the outermost ring
    // by one, which makes the fall-off.
    for (int ring = 10; ring >= 1; --ring)
        c.ellipse(w(c) / 2, h(c) / 2, r * ring / 10, r * ring / 10, colour.withAlpha(uint8_t(26)));
}

void dot(Canvas& c, const std::string& name) {
    const Rgba colour = hueOf(name, 0.3f, 1.0f);
    const float r = std::min(w(c), h(c)) / 2;
    // The same stacking as in glow, with fewer and stronger discs.
    for (int ring = 8; ring >= 1; --ring)
        c.ellipse(w(c) / 2, h(c) / 2, r * ring / 8, r * ring / 8, colour.withAlpha(40));
}

void burst(Canvas& c, const std::string& name, int step, int steps) {
    // A spark that grows and fades through its frames.
    const float t = steps > 1 ? float(step) / float(steps - 1) : 0.5f;
    const Rgba colour = hueOf(name, 0.7f, 1.0f);
    // Grows from 35 to 95% of the half size, so the last frame still fits the picture, while the
    // opacity falls to about 40%.
    const float r = std::min(w(c), h(c)) / 2 * (0.35f + 0.6f * t);
    const uint8_t alpha = uint8_t(255 * (1 - 0.6f * t));
    // The name's length gives 7 to 10 points; it is the same for every frame, so the spark keeps
    // its shape as it grows.
    c.star(w(c) / 2, h(c) / 2, r, r * 0.45f, 7 + int(name.size() % 4), colour.withAlpha(alpha));
    c.ellipse(w(c) / 2, h(c) / 2, r * 0.35f, r * 0.35f, Rgba{255, 255, 230, alpha});
}

void arrow(Canvas& c, const std::string& name) {
    const Rgba colour = hueOf(name, 0.7f, 0.9f);
    // Points right: the shaft is the middle 30% of the height and the head begins at 60% of the
    // width.
    c.polygon({{0, h(c) * 0.35f},
               {w(c) * 0.6f, h(c) * 0.35f},
               {w(c) * 0.6f, 0},
               {w(c), h(c) / 2},
               {w(c) * 0.6f, h(c)},
               {w(c) * 0.6f, h(c) * 0.65f},
               {0, h(c) * 0.65f}},
              colour);
}

// An arrow pointing down, the way a picture turned by the swipe's direction starts.
void arrowDown(Canvas& c, const std::string& name) {
    const Rgba colour = hueOf(name, 0.7f, 0.9f);
    c.polygon({{w(c) * 0.35f, 0},
               {w(c) * 0.65f, 0},
               {w(c) * 0.65f, h(c) * 0.6f},
               {w(c), h(c) * 0.6f},
               {w(c) / 2, h(c)},
               {0, h(c) * 0.6f},
               {w(c) * 0.35f, h(c) * 0.6f}},
              colour);
}

// A pointing hand, its finger towards the bottom-left corner: the guides mirror and turn it
// from there.
void pointer(Canvas& c, const std::string&) {
    const Rgba skin{250, 215, 170, 255}, edge{150, 100, 60, 255};
    const Point tip{w(c) * 0.12f, h(c) * 0.88f}, knuckle{w(c) * 0.55f, h(c) * 0.45f};
    c.line(tip, knuckle, w(c) * 0.26f, edge);
    c.ellipse(w(c) * 0.66f, h(c) * 0.33f, w(c) * 0.3f, h(c) * 0.27f, edge);
    c.line(tip, knuckle, w(c) * 0.2f, skin);
    c.ellipse(w(c) * 0.66f, h(c) * 0.33f, w(c) * 0.26f, h(c) * 0.23f, skin);
    c.ellipse(tip.x + w(c) * 0.04f, tip.y - h(c) * 0.04f, w(c) * 0.07f, w(c) * 0.07f,
              Rgba{255, 240, 230, 255});
}

// Item pictures: the hundreds of the id tell the kind (11 potion, 12 staff, 13 clothes, 14 hat,
// 15 jewel, 16 wing, 17+ consumables and packs).
void item(Canvas& c, const std::string& name, Faces& faces) {
    const size_t digit = name.find_first_of("0123456789");
    // Reads the first run of digits, so "1203.png" gives id 1203 and kind 12. A name without
    // digits gives 0 and lands in the default case.
    const int id = digit == std::string::npos ? 0 : std::atoi(name.c_str() + digit);
    const int kind = id / 100;
    const Rgba colour = hueOf(name, 0.7f, 0.9f);
    const float W = w(c), H = h(c);
    c.roundedRect(2, 2, W - 4, H - 4, W * 0.15f, Rgba{40, 40, 60, 200});
    switch (kind) {
        case 11:
            c.roundedRect(W * 0.42f, H * 0.15f, W * 0.16f, H * 0.2f, 3, Rgba{160, 110, 60, 255});
            c.ellipse(W / 2, H * 0.6f, W * 0.28f, H * 0.28f, Rgba{220, 40, 60, 255});
            break;
        case 12:
            c.line({W * 0.25f, H * 0.85f}, {W * 0.7f, H * 0.3f}, W * 0.08f, Rgba{140, 90, 50, 255});
            // Both radii come from the width, which keeps the knob round on any canvas.
            c.ellipse(W * 0.72f, H * 0.26f, W * 0.14f, W * 0.14f, colour);
            break;
        case 13:
        // Kind 19 shares the clothes outline.
        case 19:
            c.polygon({{W * 0.3f, H * 0.2f},
                       {W * 0.7f, H * 0.2f},
                       {W * 0.85f, H * 0.45f},
                       {W * 0.72f, H * 0.5f},
                       {W * 0.72f, H * 0.85f},
                       {W * 0.28f, H * 0.85f},
                       {W * 0.28f, H * 0.5f},
                       {W * 0.15f, H * 0.45f}},
                      colour);
            break;
        case 14:
            c.polygon({{W * 0.5f, H * 0.12f}, {W * 0.78f, H * 0.68f}, {W * 0.22f, H * 0.68f}}, colour);
            c.ellipse(W / 2, H * 0.7f, W * 0.36f, H * 0.1f, colour.shaded(-0.3f));
            break;
        case 15:
            c.polygon(
                {{W * 0.5f, H * 0.15f}, {W * 0.8f, H * 0.45f}, {W * 0.5f, H * 0.88f}, {W * 0.2f, H * 0.45f}},
                colour);
            // A lighter sliver over the right half, to look like a facet.
            c.polygon({{W * 0.5f, H * 0.15f}, {W * 0.62f, H * 0.45f}, {W * 0.5f, H * 0.88f}},
                      colour.shaded(0.4f));
            break;
        case 16:
            // The sign mirrors one wing's outline about the centre line.
            for (int side : {-1, 1})
                c.polygon({{W / 2, H * 0.5f},
                           {W / 2 + side * W * 0.4f, H * 0.2f},
                           {W / 2 + side * W * 0.35f, H * 0.6f},
                           {W / 2 + side * W * 0.15f, H * 0.75f}},
                          colour);
            break;
        default:
            if (id == 1104 || kind == 17) {
                coin(c, name);
            } else {
                c.ellipse(W / 2, H / 2, W * 0.32f, H * 0.32f, colour);
                // The last two digits tell such items apart, without a leading zero: 1805 shows 5.
                drawWords(c, faces, std::to_string(id % 100), Rgba{255, 255, 255, 255}, 0.3f);
            }
    }
}

// A buddy card or monster head: a face in the monster's own colour.
void face(Canvas& c, const std::string& name, bool locked) {
    // Only the part after the first underscore is hashed, so "a_wolf.png" and "b_wolf.png" share a
    // colour. Without an underscore npos + 1 wraps to 0 and the whole name is used.
    const Rgba colour = locked ? Rgba{90, 90, 100, 255} : hueOf(name.substr(name.find('_') + 1));
    const float W = w(c), H = h(c);
    c.roundedRect(1, 1, W - 2, H - 2, W * 0.12f, colour.shaded(-0.55f));
    c.ellipse(W / 2, H * 0.56f, W * 0.36f, H * 0.34f, colour);
    for (int side : {-1, 1}) {
        c.ellipse(W / 2 + side * W * 0.13f, H * 0.5f, W * 0.08f, H * 0.09f, Rgba{255, 255, 255, 255});
        // The pupils sit slightly inward and lower than the whites.
        c.ellipse(W / 2 + side * W * 0.12f, H * 0.52f, W * 0.035f, H * 0.045f, Rgba{20, 20, 20, 255});
    }
    if (locked) c.roundedRect(W * 0.35f, H * 0.7f, W * 0.3f, H * 0.2f, 3, Rgba{200, 200, 200, 255});
}

// The hero's head beside the hp bar: drawn in the picture's lower left, for the grade is
// written over the picture's upper right.
void heroHead(Canvas& c, const std::string& name) {
    const Rgba colour = hueOf(name);
    const float W = w(c), H = h(c), r = W * 0.31f, cx = W * 0.4f, cy = H * 0.645f;
    c.ellipse(cx, cy, r, r, colour.shaded(-0.55f));
    c.ellipse(cx, cy, r * 0.88f, r * 0.88f, colour);
    for (int side : {-1, 1}) {
        c.ellipse(cx + side * r * 0.36f, cy - r * 0.1f, r * 0.2f, r * 0.24f, Rgba{255, 255, 255, 255});
        c.ellipse(cx + side * r * 0.33f, cy - r * 0.05f, r * 0.09f, r * 0.12f, Rgba{20, 20, 20, 255});
    }
}

// A done mark stamped over a line of text: a ring and a tick, the text showing between them.
void stamp(Canvas& c, const std::string&) {
    const Rgba red{210, 40, 40, 255};
    const float r = std::min(w(c), h(c)) / 2;
    for (int ring = 0; ring < 3; ++ring) {
        const float a0 = ring * 2.1f;
        for (int i = 0; i < 12; ++i) {
            const float a = a0 + i * 0.17f;
            c.line({w(c) / 2 + std::cos(a) * r * 0.9f, h(c) / 2 + std::sin(a) * r * 0.9f},
                   {w(c) / 2 + std::cos(a + 0.17f) * r * 0.9f, h(c) / 2 + std::sin(a + 0.17f) * r * 0.9f},
                   r * 0.1f, red);
        }
    }
    c.line({w(c) * 0.28f, h(c) * 0.5f}, {w(c) * 0.45f, h(c) * 0.68f}, r * 0.14f, red);
    c.line({w(c) * 0.45f, h(c) * 0.68f}, {w(c) * 0.75f, h(c) * 0.3f}, r * 0.14f, red);
}

// A warning laid over the whole screen as a nine-slice: a soft coloured edge, the middle clear.
void vignette(Canvas& c, const std::string& name) {
    const Rgba colour =
        name.find("blood") != std::string::npos ? Rgba{220, 30, 30, 170} : hueOf(name).withAlpha(170);
    const float band = std::min(w(c), h(c)) * 0.3f;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float edge = std::min({x + 0.5f, w(c) - x - 0.5f, y + 0.5f, h(c) - y - 0.5f});
            c.blend(x, y, colour, std::clamp(1 - edge / band, 0.0f, 1.0f));
        }
}

// The shade over the battle with a clear, soft-edged window in its middle.
void veil(Canvas& c, const std::string&) {
    const float cx = w(c) / 2, cy = h(c) / 2, rx = w(c) * 0.22f, ry = h(c) * 0.42f;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float shade = std::clamp((d - 0.85f) / 0.15f, 0.0f, 1.0f);
            c.blend(x, y, Rgba{0, 0, 0, 112}, shade);
        }
}

// The fallback look: a disc with a dark rim in the name's colour, and any words on top.
void icon(Canvas& c, const std::string& name, const std::string& words, Faces& faces) {
    const Rgba colour = hueOf(name);
    const float r = std::min(w(c), h(c)) / 2;
    c.ellipse(w(c) / 2, h(c) / 2, r, r, colour.shaded(-0.45f));
    c.ellipse(w(c) / 2, h(c) / 2, r * 0.86f, r * 0.86f, colour);
    drawWords(c, faces, words, Rgba{255, 255, 255, 255}, 0.45f);
}

// The pattern a boss challenge asks for, drawn as the stroke the player is to draw, its start
// marked with a dot.
void gesture(Canvas& c, const std::string& name) {
    const float W = w(c), H = h(c);
    // Points are shares of the canvas, in drawing order, and are scaled to pixels only when the
    // lines are drawn.
    std::vector<Point> stroke;
    if (name.rfind("Triangle", 0) == 0)
        stroke = {{0.5f, 0.15f}, {0.85f, 0.8f}, {0.15f, 0.8f}, {0.5f, 0.15f}};
    else if (name.rfind("Caret", 0) == 0)
        stroke = {{0.15f, 0.8f}, {0.5f, 0.2f}, {0.85f, 0.8f}};
    else if (name.rfind("Zigzag", 0) == 0)
        stroke = {{0.1f, 0.3f}, {0.35f, 0.7f}, {0.5f, 0.3f}, {0.65f, 0.7f}, {0.9f, 0.3f}};
    else if (name.rfind("Delete", 0) == 0)
        stroke = {{0.2f, 0.2f}, {0.8f, 0.8f}, {0.8f, 0.2f}, {0.2f, 0.8f}};
    else if (name.rfind("Star", 0) == 0) {
        // Each step turns 144 degrees, so every line skips a corner and the star is one unbroken
        // stroke. It starts at the top, (0.5, 0.14), goes on to about (0.72, 0.83), and the sixth
        // point closes it.
        for (int i = 0; i <= 5; ++i) {
            const float a = -kPi / 2 + i * 4 * kPi / 5;
            stroke.push_back({0.5f + 0.38f * std::cos(a), 0.52f + 0.38f * std::sin(a)});
        }
    } else {
        // Any other name gets a circle, clockwise from the top in 32 pieces; the 33rd point meets
        // the first.
        for (int i = 0; i <= 32; ++i) {
            const float a = -kPi / 2 + i * 2 * kPi / 32;
            stroke.push_back({0.5f + 0.36f * std::cos(a), 0.5f + 0.36f * std::sin(a)});
        }
    }
    c.ellipse(W / 2, H / 2, W * 0.48f, H * 0.48f, Rgba{30, 20, 60, 170});
    for (size_t i = 1; i < stroke.size(); ++i)
        c.line({stroke[i - 1].x * W, stroke[i - 1].y * H}, {stroke[i].x * W, stroke[i].y * H}, W * 0.06f,
               Rgba{255, 230, 90, 255});
    // Last, so that the lines do not cover the start. Each branch above fills the stroke, so there
    // is a first point.
    c.ellipse(stroke[0].x * W, stroke[0].y * H, W * 0.06f, W * 0.06f, Rgba{240, 60, 60, 255});
}

void text(Canvas& c, const std::string& name, const std::string& words, Faces& faces) {
    drawWords(c, faces, words, hueOf(name, 0.5f, 1.0f), 0.7f);
}

// A caption whose words stand in the top half of the picture, level with what a screen puts
// beside the picture's top (the best-score dialog's kill count).
void caption(Canvas& c, const std::string& name, const std::string& words, Faces& faces) {
    const int pixels = std::max(8, int(h(c) * 0.35f));
    faces.forWords(words).drawCentred(c, words, w(c) / 2, h(c) * 0.25f, pixels, w(c) * 0.86f,
                                      hueOf(name, 0.5f, 1.0f), std::max(1, pixels / 16));
}

// A symbol alone on a clear ground.
void symbolLook(Canvas& c, const std::string& name, const std::string& words) {
    drawSymbol(c, words, hueOf(name, 0.6f, 0.9f), 0.66f);
}

// A help page's picture: a hole of the field with a monster and what the page teaches,
// chosen by the name's last word ("hs_help_tap.png": a tapping finger).
void helpPicture(Canvas& c, const std::string& name) {
    const float W = w(c), H = h(c);
    c.roundedRect(0, 0, W, H, W * 0.06f, Rgba{60, 45, 30, 255});
    c.roundedRect(4, 4, W - 8, H - 8, W * 0.06f, Rgba{120, 180, 90, 255});
    c.ellipse(W * 0.5f, H * 0.72f, W * 0.3f, H * 0.1f, Rgba{25, 18, 12, 255});
    const std::string topic = name.substr(name.rfind('_') + 1, name.rfind('.') - name.rfind('_') - 1);
    const Rgba monster = hueOf(topic);
    c.ellipse(W * 0.5f, H * 0.58f, W * 0.18f, H * 0.17f, monster);
    for (int side : {-1, 1}) {
        c.ellipse(W * 0.5f + side * W * 0.07f, H * 0.54f, W * 0.04f, H * 0.045f, Rgba{255, 255, 255, 255});
        c.ellipse(W * 0.5f + side * W * 0.065f, H * 0.55f, W * 0.018f, H * 0.022f, Rgba{20, 20, 20, 255});
    }
    const Rgba mark{255, 240, 120, 255};
    if (topic == "swipe") {
        c.line({W * 0.12f, H * 0.3f}, {W * 0.78f, H * 0.3f}, H * 0.05f, mark);
        c.polygon({{W * 0.9f, H * 0.3f}, {W * 0.76f, H * 0.2f}, {W * 0.76f, H * 0.4f}}, mark);
    } else if (topic == "hold") {
        c.roundedRect(W * 0.25f, H * 0.12f, W * 0.5f, H * 0.08f, H * 0.04f, Rgba{40, 40, 40, 200});
        c.roundedRect(W * 0.26f, H * 0.13f, W * 0.33f, H * 0.06f, H * 0.03f, mark);
    } else if (topic == "sun" || topic == "skill") {
        c.star(W * 0.78f, H * 0.25f, H * 0.15f, H * 0.08f, 10, mark);
    } else if (topic == "boss") {
        c.star(W * 0.5f, H * 0.3f, H * 0.12f, H * 0.05f, 5, mark);
    } else if (topic == "fever") {
        key(c, name);
    } else if (topic == "buddy") {
        c.ellipse(W * 0.2f, H * 0.5f, W * 0.1f, H * 0.1f, monster.shaded(0.5f));
    }
    // The finger that plays the page's move, with rings where it touches.
    c.ellipse(W * 0.62f, H * 0.5f, W * 0.1f, W * 0.1f, Rgba{255, 255, 255, 90});
    c.roundedRect(W * 0.6f, H * 0.5f, W * 0.07f, H * 0.3f, W * 0.035f, Rgba{250, 215, 180, 255});
}

// A tile that, repeated, covers what lies below: dark, with a light diamond.
void pattern(Canvas& c, const std::string& name) {
    const Rgba ground = hueOf(name, 0.5f, 0.3f).withAlpha(235);
    c.roundedRect(0, 0, w(c), h(c), 0, ground);
    c.polygon(
        {{w(c) / 2, h(c) * 0.2f}, {w(c) * 0.8f, h(c) / 2}, {w(c) / 2, h(c) * 0.8f}, {w(c) * 0.2f, h(c) / 2}},
        ground.shaded(0.25f));
}

}  // namespace

TextPainter& Faces::forWords(const std::string& words) {
    return std::string(faceForWords(words)) == "fonts/china.ttf" ? chinese : latin;
}

// Gives a name the same one of 360 hues at each call, so a picture's parts agree without a colour
// table. The hash is the standard library's own, so another library may give other hues.
Rgba hueOf(const std::string& name, float saturation, float value) {
    const size_t hash = std::hash<std::string>()(name);
    return hsv((hash % 360) / 360.0f, saturation, value);
}

// Six hex digits without a prefix sign: "3D120A" gives 61, 18, 10, fully opaque. Text that does
// not start as a hex number gives black.
Rgba parseColour(const std::string& rrggbb) {
    const unsigned long value = std::strtoul(rrggbb.c_str(), nullptr, 16);
    return {uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value), 255};
}

void paintLook(Canvas& c, const std::string& look, const std::string& name, const std::string& words,
               Faces& faces, int step, int steps) {
    if (look == "sky") return sky(c, name);
    if (look == "ground") return ground(c, name);
    if (look == "hills") return hills(c, name);
    if (look == "ridge") return ridge(c, name);
    if (look == "outcrops") return outcrops(c, name);
    if (look == "side") return side(c, name);
    if (look == "cloud") return cloud(c, name);
    if (look == "photo") return photo(c, name);
    if (look == "button") return button(c, name, words, faces);
    if (look == "panel") return panel(c, name, words, faces);
    if (look == "titleframe") return titleFrame(c, name, words, faces);
    if (look == "darkpanel") return darkPanel(c, name);
    if (look == "bar") return bar(c, name);
    if (look == "rim") return rim(c, name);
    if (look == "frame") return screenFrame(c, name);
    if (look == "ball") return ball(c, name);
    if (look == "coin") return coin(c, name);
    if (look == "key") return key(c, name);
    if (look == "star") return starLook(c, name);
    if (look == "glow") return glow(c, name);
    if (look == "dot") return dot(c, name);
    if (look == "burst") return burst(c, name, step, steps);
    if (look == "arrow") return arrow(c, name);
    if (look == "arrowdown") return arrowDown(c, name);
    if (look == "pointer") return pointer(c, name);
    if (look == "item") return item(c, name, faces);
    if (look == "face") return face(c, name, false);
    if (look == "herohead") return heroHead(c, name);
    if (look == "veil") return veil(c, name);
    if (look == "vignette") return vignette(c, name);
    if (look == "stamp") return stamp(c, name);
    if (look == "lockedface") return face(c, name, true);
    if (look == "text") return text(c, name, words, faces);
    if (look == "gesture") return gesture(c, name);
    if (look == "symbol") return symbolLook(c, name, words);
    if (look == "caption") return caption(c, name, words, faces);
    if (look == "help") return helpPicture(c, name);
    if (look == "pattern") return pattern(c, name);
    icon(c, name, words, faces);
}

}  // namespace art
