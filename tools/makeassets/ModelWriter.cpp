// The model recipes: which bones each kind has, how its parts look and how its movements move.
#include "ModelWriter.h"

#include <cmath>

#include "ModelRecipe.h"
#include "SheetWriter.h"

namespace art {

namespace {

// Builds a skeleton model from a ModelSpec by drawing its parts on canvases and keying their
// motion, then writes a picture sheet and the model text. `writeModel` picks a builder by the
// spec's look, the builder fills a ModelRecipe, and `writeRecipe` saves it. Monsters and chests
// share `monsterMovements`, which reaches bones by name only. The hero also fills extra sheets
// with other variants of its parts. Canvas coordinates run down from the top, while bone
// positions, key offsets and pivots run upwards.
Canvas canvasOf(float width, float height) {
    // Rounds to whole pixels, with 1 as the least, so a canvas always has a pixel to draw on. A
    // boss's eyes, 95.2 by 37.4, become 95 by 37.
    return Canvas(std::max(1, int(std::lround(width))), std::max(1, int(std::lround(height))));
}

// The same name goes to the sheet and to the model text. The pivot is a fraction of the picture
// measured from its left and bottom edges; the default turns a part about its centre.
Display display(const std::string& frameName, Canvas picture, float pivotX = 0.5f, float pivotY = 0.5f) {
    return {frameName, frameName, std::move(picture), pivotX, pivotY};
}

// A pose that blends into the next key. The display index stays 0, so a bone keyed this way shows
// its first picture.
Key at(int frame, float x = 0, float y = 0, float rotation = 0, float scaleX = 1, float scaleY = 1) {
    Key key;
    key.frame = frame, key.x = x, key.y = y, key.rotation = rotation, key.scaleX = scaleX,
    key.scaleY = scaleY;
    return key;
}

// Selects a picture, or none with -1, and keeps the bone at its rest pose. Tweening is off because
// a picture can only switch at a frame, not blend.
Key shown(int frame, int displayIndex) {
    Key key;
    key.frame = frame;
    key.display = displayIndex;
    key.tween = false;
    return key;
}

// --- monsters ----------------------------------------------------------------------------------

// The body of a monster kind: its silhouette in its colour, filling the canvas.
void paintBody(Canvas& c, const std::string& silhouette, Rgba colour) {
    // Measures are fractions of the canvas, so the same drawing serves monsters, bosses and the
    // chest's box. Later shapes cover earlier ones, so the order of calls within a branch matters.
    const float W = float(c.width()), H = float(c.height());
    const Rgba dark = colour.shaded(-0.4f), light = colour.shaded(0.35f);
    if (silhouette == "spiky") {
        // The coloured disc drawn next hides the middle of the star and leaves only the dark
        // spikes showing.
        c.star(W / 2, H * 0.55f, W * 0.5f, W * 0.34f, 11, dark);
        c.ellipse(W / 2, H * 0.58f, W * 0.36f, H * 0.36f, colour);
    } else if (silhouette == "tall") {
        c.roundedRect(W * 0.22f, H * 0.05f, W * 0.56f, H * 0.92f, W * 0.2f, dark);
        c.roundedRect(W * 0.26f, H * 0.08f, W * 0.48f, H * 0.86f, W * 0.18f, colour);
    } else if (silhouette == "ears") {
        // The ears reach down to 0.42 H and the head starts at 0.26 H, so the overlap hides the
        // joins.
        for (int side : {-1, 1}) c.ellipse(W / 2 + side * W * 0.18f, H * 0.2f, W * 0.08f, H * 0.22f, colour);
        c.ellipse(W / 2, H * 0.62f, W * 0.4f, H * 0.36f, colour);
    } else if (silhouette == "mushroom") {
        c.roundedRect(W * 0.34f, H * 0.45f, W * 0.32f, H * 0.52f, W * 0.1f, Rgba{240, 230, 210, 255});
        c.ellipse(W / 2, H * 0.38f, W * 0.5f, H * 0.34f, colour);
        for (int i = 0; i < 3; ++i) c.ellipse(W * (0.3f + 0.2f * i), H * 0.3f, W * 0.06f, W * 0.06f, light);
    } else if (silhouette == "ghost") {
        std::vector<Point> outline;
        // Traces the dome from left to right: i = 0 gives x = 0.08 W, i = 10 the top at 0.05 H,
        // and i = 20 gives x = 0.92 W.
        for (int i = 0; i <= 20; ++i) {
            const float a = 3.14159f * i / 20;
            outline.push_back({W / 2 - W * 0.42f * std::cos(a), H * 0.45f - H * 0.4f * std::sin(a)});
        }
        // The ragged hem has to run back from 0.92 W to 0.08 W, continuing from the dome's right
        // end, or the outline would cross itself.
        for (int i = 0; i <= 6; ++i)
            outline.push_back({W * (0.92f - 0.14f * i), H * (i % 2 ? 0.82f : 0.98f)});
        // A single polygon keeps the translucency even; overlapping shapes would look denser where
        // they meet.
        c.polygon(outline, colour.withAlpha(220));
    } else if (silhouette == "box") {
        c.roundedRect(W * 0.05f, H * 0.12f, W * 0.9f, H * 0.86f, W * 0.08f, dark);
        c.roundedRect(W * 0.1f, H * 0.17f, W * 0.8f, H * 0.76f, W * 0.06f, colour);
        c.line({W * 0.15f, H * 0.5f}, {W * 0.85f, H * 0.5f}, H * 0.06f, dark);
    } else if (silhouette == "bird") {
        c.ellipse(W / 2, H * 0.55f, W * 0.42f, H * 0.32f, colour);
        // The beak is on the right and the tail on the left, so the bird faces the way attacks
        // lunge, towards positive x.
        c.polygon({{W * 0.88f, H * 0.5f}, {W, H * 0.58f}, {W * 0.86f, H * 0.64f}}, Rgba{250, 190, 40, 255});
        c.polygon({{W * 0.1f, H * 0.5f}, {0, H * 0.3f}, {W * 0.04f, H * 0.62f}}, dark);
    } else if (silhouette == "dragon") {
        c.ellipse(W / 2, H * 0.58f, W * 0.46f, H * 0.3f, colour);
        // `side` mirrors each horn about the middle, which puts the tips at 0.18 W and 0.82 W.
        for (int side : {-1, 1})
            c.polygon({{W / 2 + side * W * 0.2f, H * 0.35f},
                       {W / 2 + side * W * 0.32f, 0},
                       {W / 2 + side * W * 0.1f, H * 0.3f}},
                      dark);
        // Each crest is 0.14 W wide and starts 0.15 W after the last, so the four stand side by
        // side from 0.25 W to 0.84 W.
        for (int i = 0; i < 4; ++i)
            c.polygon({{W * (0.25f + 0.15f * i), H * 0.3f},
                       {W * (0.32f + 0.15f * i), H * 0.16f},
                       {W * (0.39f + 0.15f * i), H * 0.3f}},
                      light);
    } else if (silhouette == "rock") {
        c.polygon({{W * 0.1f, H * 0.95f},
                   {W * 0.02f, H * 0.5f},
                   {W * 0.25f, H * 0.12f},
                   {W * 0.7f, H * 0.05f},
                   {W * 0.98f, H * 0.45f},
                   {W * 0.9f, H * 0.95f}},
                  colour);
        // The crack is 3 pixels wide whatever the canvas size, unlike the other measures here.
        c.line({W * 0.3f, H * 0.4f}, {W * 0.5f, H * 0.6f}, 3, dark);
    } else if (silhouette == "robed") {
        c.polygon({{W * 0.5f, H * 0.02f}, {W * 0.9f, H * 0.98f}, {W * 0.1f, H * 0.98f}}, colour);
        c.ellipse(W / 2, H * 0.34f, W * 0.2f, H * 0.18f, Rgba{240, 210, 170, 255});
    } else if (silhouette == "furry") {
        for (int i = 0; i < 10; ++i) {
            // Ten tufts at steps of 36 degrees. The lighter ellipse drawn afterwards covers their
            // centres, leaving a coloured fringe.
            const float a = 6.2831f * i / 10;
            c.ellipse(W / 2 + W * 0.32f * std::cos(a), H * 0.55f + H * 0.3f * std::sin(a), W * 0.16f,
                      H * 0.16f, colour);
        }
        c.ellipse(W / 2, H * 0.55f, W * 0.36f, H * 0.34f, light);
    } else {  // "blob"
        // Also taken by any silhouette name not matched above. The dark ellipse ends at 0.98 H and
        // the coloured one at 0.93 H, which leaves a shaded rim, widest below.
        c.ellipse(W / 2, H * 0.6f, W * 0.48f, H * 0.38f, dark);
        c.ellipse(W / 2, H * 0.58f, W * 0.45f, H * 0.35f, colour);
        c.ellipse(W * 0.38f, H * 0.42f, W * 0.12f, H * 0.07f, light.withAlpha(180));
    }
}

void paintEyes(Canvas& c, bool shut) {
    const float W = float(c.width()), H = float(c.height());
    for (int side : {-1, 1}) {
        const float cx = W / 2 + side * W * 0.25f;
        if (shut) {
            c.line({cx - W * 0.15f, H / 2}, {cx + W * 0.15f, H / 2}, H * 0.18f, Rgba{20, 20, 20, 255});
            continue;
        }
        c.ellipse(cx, H / 2, W * 0.2f, H * 0.45f, Rgba{255, 255, 255, 255});
        // The pupil's shift is not multiplied by `side`, so both eyes look to the right instead of
        // being mirrored.
        c.ellipse(cx + W * 0.04f, H * 0.55f, W * 0.08f, H * 0.22f, Rgba{20, 20, 20, 255});
    }
}

// The limb lies flat with its hand at the right end, so its joint is near the left edge. The arm's
// pivot of 0.1 in `monster` depends on this.
void paintLimb(Canvas& c, Rgba colour) {
    const float W = float(c.width()), H = float(c.height());
    c.roundedRect(0, H * 0.2f, W * 0.8f, H * 0.6f, H * 0.3f, colour.shaded(-0.2f));
    c.ellipse(W * 0.82f, H / 2, H * 0.5f, H * 0.5f, colour.shaded(-0.35f));
}

void paintWing(Canvas& c, Rgba colour, bool left) {
    const float W = float(c.width()), H = float(c.height());
    // `root` is the edge that meets the body. For a right wing 60 pixels wide, root is 0 and tip
    // is 60, so the corners fall at x = 0, 60, 30 and 48; the third makes the notch between two
    // feather tips.
    const float root = left ? W : 0, tip = left ? 0 : W;
    c.polygon({{root, H * 0.6f}, {tip, 0}, {(root + tip) / 2, H * 0.7f}, {tip * 0.8f + root * 0.2f, H}},
              colour.shaded(0.45f).withAlpha(230));
}

// The movements every monster has; `body` is the bone that carries the whole figure.
void monsterMovements(ModelRecipe& model, float size, bool sky, bool withEyes) {
    // Distances are given for a figure of 100 and scaled, while angles and frame numbers are not.
    // A boss of 170 has s = 1.7, so its lunge of 24 becomes 40.8.
    const float s = size / 100;
    MovementRecipe& duck = model.movement("duck", 24, false);
    // A flier comes down from 40 s above its place and a walker rises from 90 s below. Both are 8
    // s too high at frame 16 before they settle.
    duck.keys["body"] = {at(0, 0, sky ? 40 * s : -90 * s, 0, 0.9f, 0.6f), at(16, 0, 8 * s, 0, 1, 1.1f),
                         at(24)};
    MovementRecipe& stand = model.movement("stand", 40, true);
    // The first and last keys are the same pose, so the loop closes without a jump.
    stand.keys["body"] = {at(0), at(20, 0, 3 * s, 0, 0.97f, 1.05f), at(40)};
    for (const char* name : {"attack", "attackfast"}) {
        const int d = std::string(name) == "attack" ? 24 : 12;
        MovementRecipe& attack = model.movement(name, d, false);
        // Whole-number division places the keys: d = 24 gives frames 0, 8, 14 and 24, and d = 12
        // gives 0, 4, 7 and 12. The arm uses the same frames, so it rises as the body leans back
        // and swings down with the lunge.
        attack.keys["body"] = {at(0), at(d / 3, -10 * s, 0, -8),
                               at(d * 7 / 12, 24 * s, -4 * s, 10, 1.1f, 0.95f), at(d)};
        attack.keys["arm"] = {at(0), at(d / 3, 0, 0, -70), at(d * 7 / 12, 0, 0, 35), at(d)};
    }
    MovementRecipe& skill = model.movement("skill", 36, false);
    skill.keys["body"] = {at(0), at(12, 0, 6 * s, -5, 1.25f, 1.25f), at(24, 0, 0, 5, 0.9f, 0.9f), at(36)};
    MovementRecipe& hurt = model.movement("hurt", 18, false);
    hurt.keys["body"] = {at(0), at(4, -8 * s, 0, -12), at(9, 6 * s, 0, 8), at(14, -3 * s), at(18)};
    // A monster dying on a hole leaves the screen 0.2 s after it dies, so the events the dying
    // kinds answer with sparks and a flash come in the movement's first frames.
    MovementRecipe& deal = model.movement("deal", 36, false);
    // `at` leaves the event empty, so the two keys that carry one are built separately before they
    // join the list.
    Key boom = at(1, 0, -4 * s, 20, 1.05f, 0.95f);
    boom.event = "1119";
    Key light = at(3, 0, -20 * s, 70, 0.8f, 0.8f);
    light.event = "1120";
    deal.keys["body"] = {at(0), boom, light, at(36, 0, -40 * s, 90, 0.2f, 0.2f)};
    MovementRecipe& open = model.movement("open", 30, false);
    open.keys["body"] = {at(0), at(10, 0, 10 * s, 0, 1.1f, 1.1f), at(30)};
    MovementRecipe& revived = model.movement("revived", 30, false);
    revived.keys["body"] = {at(0, 0, 0, 0, 0.2f, 0.2f), at(20, 0, 0, 0, 1.1f, 1.1f), at(30)};
    if (withEyes) {
        // The eyes open again at frame 14, when the shaking is nearly over; in "deal" they stay
        // shut to the end.
        hurt.keys["eyes"] = {shown(0, 1), shown(14, 0)};
        deal.keys["eyes"] = {shown(0, 1)};
        for (MovementRecipe* movement : {&duck, &stand, &skill, &open, &revived})
            movement->keys["eyes"] = {shown(0, 0)};
    }
    if (sky) {
        for (MovementRecipe* movement : {&duck, &stand, &skill, &hurt}) {
            // Two flaps fit into each movement whatever its length: 24 frames give keys at 0, 6,
            // 12, 18 and 24, and 18 frames give 0, 4, 9, 13 and 18. The wings take opposite angles
            // to mirror each other.
            const int d = movement->duration;
            movement->keys["wingL"] = {at(0), at(d / 4, 0, 0, -30), at(d / 2), at(d * 3 / 4, 0, 0, -30),
                                       at(d)};
            movement->keys["wingR"] = {at(0), at(d / 4, 0, 0, 30), at(d / 2), at(d * 3 / 4, 0, 0, 30), at(d)};
        }
    }
}

ModelRecipe monster(const ModelSpec& spec) {
    const MonsterLook& look = spec.monster;
    const Rgba colour = parseColour(look.colour);
    const float size = look.boss ? 170.0f : 100.0f;
    ModelRecipe model{spec.name, {}, {}};
    const std::string& n = spec.name;
    // The body's pivot is its centre, so raising it by half its height stands the figure on y = 0.
    // The other bones are placed relative to it and follow its keys.
    BoneRecipe& body = model.bone("body", "", 0, size / 2, 0);
    Canvas bodyPicture = canvasOf(size * 1.1f, size);
    paintBody(bodyPicture, look.silhouette, colour);
    body.displays.push_back(display(n + "_body.png", std::move(bodyPicture)));
    BoneRecipe& eyes = model.bone("eyes", "body", 0, size * 0.08f, 2);
    // The open pair must be added first: `monsterMovements` shows index 0 for open eyes and 1 for
    // shut ones.
    for (bool shut : {false, true}) {
        Canvas picture = canvasOf(size * 0.56f, size * 0.22f);
        paintEyes(picture, shut);
        eyes.displays.push_back(display(n + (shut ? "_eyes_shut.png" : "_eyes.png"), std::move(picture)));
    }
    BoneRecipe& arm = model.bone("arm", "body", size * 0.38f, -size * 0.08f, 1);
    Canvas armPicture = canvasOf(size * 0.44f, size * 0.18f);
    paintLimb(armPicture, colour);
    arm.displays.push_back(display(n + "_arm.png", std::move(armPicture), 0.1f, 0.5f));
    if (look.sky) {
        for (bool left : {true, false}) {
            BoneRecipe& wing =
                model.bone(left ? "wingL" : "wingR", "body", (left ? -1 : 1) * size * 0.4f, size * 0.15f, -1);
            Canvas picture = canvasOf(size * 0.6f, size * 0.5f);
            paintWing(picture, colour, left);
            // The pivot lies on the wing's root so that it flaps from the shoulder. `paintWing`
            // puts the root 0.6 down from the top, which is 0.4 up from the bottom.
            wing.displays.push_back(display(n + (left ? "_wingL.png" : "_wingR.png"), std::move(picture),
                                            left ? 1.0f : 0.0f, 0.4f));
        }
    }
    if (look.boss) {
        BoneRecipe& crown = model.bone("crown", "body", 0, size * 0.42f, 3);
        Canvas picture = canvasOf(size * 0.4f, size * 0.22f);
        // Three peaks with notches halfway down. The corners come from the rounded canvas size,
        // not from `size`, so the outline fits the picture exactly.
        picture.polygon({{0, float(picture.height())},
                         {0, 0},
                         {picture.width() * 0.25f, picture.height() * 0.5f},
                         {picture.width() * 0.5f, 0},
                         {picture.width() * 0.75f, picture.height() * 0.5f},
                         {float(picture.width()), 0},
                         {float(picture.width()), float(picture.height())}},
                        Rgba{250, 200, 40, 255});
        crown.displays.push_back(display(n + "_crown.png", std::move(picture)));
    }
    monsterMovements(model, size, look.sky, true);
    return model;
}

// A treasure chest: the box, its lid and the glow that shows when it opens.
ModelRecipe chest(const ModelSpec& spec, Faces& faces) {
    ModelRecipe model{spec.name, {}, {}};
    const Rgba wood =
        spec.name.find("tiankong") != std::string::npos ? Rgba{120, 150, 220, 255} : Rgba{170, 110, 50, 255};
    BoneRecipe& body = model.bone("body", "", 0, 35, 0);
    Canvas box = canvasOf(100, 70);
    paintBody(box, "box", wood);
    body.displays.push_back(display(spec.name + "_box.png", std::move(box)));
    // The lid is hinged on the box's top left corner, (-50, 35) from the centre of a 100 by 70
    // box. Its pivot is near its own lower left corner, so a negative angle lifts the right end.
    BoneRecipe& lid = model.bone("lid", "body", -50, 35, 1);
    Canvas lidPicture = canvasOf(104, 34);
    lidPicture.roundedRect(0, 0, 104, 34, 12, wood.shaded(-0.3f));
    lidPicture.roundedRect(44, 18, 16, 16, 3, Rgba{250, 210, 60, 255});
    lid.displays.push_back(display(spec.name + "_lid.png", std::move(lidPicture), 0.02f, 0.0f));
    BoneRecipe& glowBone = model.bone("glow", "body", 0, 40, -1);
    Canvas light = canvasOf(140, 140);
    paintLook(light, "glow", "gold", "", faces);
    glowBone.displays.push_back(display(spec.name + "_glow.png", std::move(light)));
    // The chest has no "eyes" bone, so eye keys are turned off. The size only scales the offsets,
    // by 0.8.
    monsterMovements(model, 80, false, false);
    // Gives each shared movement a glow track: hidden, except in "open", where it appears at frame
    // 10 as the lid nears its -50 degrees at frame 12. The two movements added below come after
    // this loop and so hide the glow themselves.
    for (MovementRecipe& movement : model.movements) {
        if (movement.name == "open") {
            movement.keys["lid"] = {at(0), at(12, 0, 0, -50), at(30, 0, 0, -60)};
            movement.keys["glow"] = {shown(0, -1), shown(10, 0)};
        } else {
            movement.keys["glow"] = {shown(0, -1)};
        }
    }
    for (const char* extra : {"jingzhi", "Animation1"}) {
        MovementRecipe& still = model.movement(extra, 30, true);
        still.keys["glow"] = {shown(0, -1)};
    }
    return model;
}

// --- the hero ----------------------------------------------------------------------------------

struct HeroPart {
    const char* name;  // as the dressing code searches for it
    const char* bone;
    float x, y, width, height;
    int z;
    int part;  // 0 staff, 1 head ornament, 2 body, 3 orb, 4 wings, 5 hair
};

const HeroPart kHeroParts[] = {
    {"fazhang1.png", "staff", 48, 40, 14, 130, 4, 0},
    {"toushipin.png", "toushipin", 0, 200, 44, 18, 8, 1},
    // The pendant marks where the dressing puts the model's middle: the dressing moves the model
    // by the pendant's offset from it, which lifts the hero clear of the bars at the screen's foot.
    {"MZdiaoshi.png", "diaoshi", 0, -142, 12, 14, 8, 1},
    {"houbai.png", "houbai", 0, 115, 64, 76, -2, 2},
    {"houjin.png", "houjin", 0, 140, 50, 20, -1, 2},
    {"LDb.png", "LDb", -32, 125, 16, 30, 1, 2},
    {"diaoshipin.png", "diaoshipin", 0, 118, 14, 14, 6, 2},
    {"Lhand.png", "Lhand", -38, 84, 18, 18, 3, 2},
    {"mj.png", "mj", 0, 108, 56, 62, 2, 2},
    {"lingzi.png", "lingzi", 0, 138, 42, 12, 5, 2},
    {"Lingdai.png", "Lingdai", -10, 126, 10, 24, 6, 2},
    {"LXb.png", "LXb", -36, 100, 14, 26, 2, 2},
    {"RDb.png", "RDb", 32, 125, 16, 30, 1, 2},
    {"Rhand.png", "Rhand", 40, 84, 18, 18, 5, 2},
    {"Rlingdai.png", "Rlingdai", 10, 126, 10, 24, 6, 2},
    {"RXb.png", "RXb", 36, 100, 14, 26, 2, 2},
    {"xiashen.png", "xiashen", 0, 45, 50, 64, 0, 2},
    {"yaodai.png", "yaodai", 0, 78, 58, 12, 3, 2},
    {"faqiu.png", "faqiu", 48, 112, 30, 30, 6, 3},
    {"faqiu_guangxiao.png", "faqiu_guangxiao", 48, 112, 50, 50, 7, 3},
    {"Rchibang.png", "Rchibang", 40, 135, 64, 76, -3, 4},
    {"Lchibang.png", "Lchibang", -40, 135, 64, 76, -3, 4},
    {"toufa.png", "toufa", 0, 178, 62, 48, 7, 5},
};

// The two other looks of the left hand are displays of its bone, switched as the hero strikes.
const char* const kLeftHandLooks[] = {"Lhand2.png", "Lhand3"};

Canvas heroPicture(const std::string& name, float width, float height, int variant, int part, Faces& faces) {
    Canvas c = canvasOf(width, height);
    const float W = float(c.width()), H = float(c.height());
    const Rgba colour = hueOf(std::to_string(part * 7 + variant), 0.6f, 0.85f);
    if (name == "MZdiaoshi.png") return c;  // a mark only, never seen
    if (part == 0) {
        c.roundedRect(W * 0.3f, 0, W * 0.4f, H, W * 0.2f, Rgba{130, 85, 45, 255});
        c.ellipse(W / 2, W / 2, W / 2, W / 2, colour);
    } else if (part == 3) {
        paintLook(c, name.find("guangxiao") != std::string::npos ? "glow" : "ball", std::to_string(variant),
                  "", faces);
    } else if (part == 4) {
        paintWing(c, colour, name[0] == 'L');
    } else if (part == 5) {
        c.ellipse(W / 2, H * 0.55f, W * 0.5f, H * 0.45f,
                  Rgba{240, 210, 170, 255});  // the face under the hair
        c.ellipse(W / 2, H * 0.3f, W * 0.5f, H * 0.3f, colour.shaded(-0.3f));
        for (int side : {-1, 1})
            c.ellipse(W / 2 + side * W * 0.17f, H * 0.62f, W * 0.06f, H * 0.07f, Rgba{30, 30, 30, 255});
    } else if (name.find("hand") != std::string::npos) {
        c.ellipse(W / 2, H / 2, W / 2, H / 2, Rgba{240, 210, 170, 255});
    } else {
        c.roundedRect(0, 0, W, H, std::min(W, H) * 0.3f, colour);
        c.roundedRect(W * 0.1f, H * 0.1f, W * 0.8f, H * 0.25f, std::min(W, H) * 0.1f, colour.shaded(0.3f));
    }
    return c;
}

ModelRecipe hero(const ModelSpec& spec, std::vector<SheetWriter>& chaifen, SheetWriter& staffs,
                 Faces& faces) {
    ModelRecipe model{spec.name, {}, {}};
    // The root has no picture; the other bones hang from it, so keying it alone moves the whole
    // hero.
    model.bone("root", "", 0, 0, 0);
    for (const HeroPart& part : kHeroParts) {
        BoneRecipe& bone = model.bone(part.bone, "root", part.x, part.y, part.z);
        std::vector<std::string> looks{part.name};
        // The left hand gets three displays, in the order that the attack keys count on: 0 for the
        // ordinary hand, then 1 and 2.
        if (std::string(part.bone) == "Lhand")
            looks.insert(looks.end(), std::begin(kLeftHandLooks), std::end(kLeftHandLooks));
        for (const std::string& look : looks) {
            // The staff turns about a point a tenth of the way up from its lower end, 13 of its
            // 130 pixels.
            const float pivotY = part.part == 0 ? 0.1f : 0.5f;
            // The digit in front of the name is the variant. The model's own sheet holds variant
            // 1, for example "1mj.png".
            Display shown = display(
                "1" + look, heroPicture(look, part.width, part.height, 1, part.part, faces), 0.5f, pivotY);
            bone.displays.push_back(shown);
            if (part.part == 0) {
                // Staffs share one sheet for all their variants, from "1fazhang1.png" to
                // "17fazhang1.png".
                for (int variant = 1; variant <= 17; ++variant)
                    staffs.add(std::to_string(variant) + look,
                               heroPicture(look, part.width, part.height, variant, 0, faces));
            } else {
                // Variant 2 goes to sheet 0 and variant 5 to sheet 3, so `chaifen` must already
                // hold four sheets.
                for (int variant = 2; variant <= 5; ++variant)
                    chaifen[variant - 2].add(
                        std::to_string(variant) + look,
                        heroPicture(look, part.width, part.height, variant, part.part, faces));
            }
        }
    }
    MovementRecipe& stand = model.movement("stand", 40, true);
    stand.keys["root"] = {at(0), at(20, 0, 0, 0, 1, 1.02f), at(40)};
    stand.keys["faqiu_guangxiao"] = {at(0), at(20, 0, 0, 0, 1.2f, 1.2f), at(40)};
    for (const char* name : {"attack", "attackfast"}) {
        const int d = std::string(name) == "attack" ? 20 : 10;
        MovementRecipe& attack = model.movement(name, d, false);
        attack.keys["staff"] = {at(0), at(d / 3, 0, 0, -40), at(d * 2 / 3, 0, 0, 50), at(d)};
        // The hand switches at the staff's key frames, 0, 6, 13 and 20 in the longer attack, and
        // the last key brings back the ordinary hand.
        attack.keys["Lhand"] = {shown(0, 0), shown(d / 3, 1), shown(d * 2 / 3, 2), shown(d, 0)};
        attack.keys["root"] = {at(0), at(d * 2 / 3, 6, 0, 4), at(d)};
    }
    MovementRecipe& skill = model.movement("skill", 36, false);
    // The two equal middle keys hold the staff raised from frame 12 to frame 24.
    skill.keys["staff"] = {at(0), at(12, 0, 20, -20), at(24, 0, 20, -20), at(36)};
    skill.keys["faqiu_guangxiao"] = {at(0), at(18, 0, 0, 0, 2.5f, 2.5f), at(36)};
    MovementRecipe& hurt = model.movement("hurt", 16, false);
    hurt.keys["root"] = {at(0), at(4, -8, 0, -10), at(10, 4, 0, 4), at(16)};
    MovementRecipe& deal = model.movement("deal", 30, false);
    deal.keys["root"] = {at(0), at(15, 0, -10, -50), at(30, 0, -30, -90, 1, 0.8f)};
    MovementRecipe& revived = model.movement("revived", 30, false);
    // Begins at the offset and angle where "deal" ends, 30 down and turned by -90, so the hero
    // gets up from where he fell.
    revived.keys["root"] = {at(0, 0, -30, -90), at(20, 0, 5, 5), at(30)};
    return model;
}

// --- props -------------------------------------------------------------------------------------

// One picture that sways, pulses or turns through every movement the list names; "stars"
// shows as many stars as its movement's number, "skyiland" three digit bones.
ModelRecipe prop(const ModelSpec& spec, Faces& faces) {
    ModelRecipe model{spec.name, {}, {}};
    if (spec.look == "stars") {
        for (int i = 1; i <= 3; ++i) {
            BoneRecipe& bone =
                model.bone("star" + std::to_string(i), "", (i - 2) * 70.0f, i == 2 ? 20.0f : 0, i);
            Canvas picture = canvasOf(64, 64);
            paintLook(picture, "star", "star", "", faces);
            bone.displays.push_back(
                display(spec.name + "_star" + std::to_string(i) + ".png", std::move(picture)));
        }
        for (const std::string& name : spec.movements) {
            // Reads only the last character: a name ending in 2 shows two stars, and one that does
            // not end in a digit shows none. The name must not be empty.
            const int count = std::atoi(name.c_str() + name.size() - 1);
            MovementRecipe& movement = model.movement(name, 30, false);
            for (int i = 1; i <= 3; ++i) {
                std::vector<Key> keys{shown(0, i <= count ? 0 : -1)};
                // Stars swell one after another: star i peaks at frame 8i and settles at 8i + 6.
                // The third peaks at 24 and settles at 30, the last frame of the movement.
                if (i <= count)
                    keys = {at(0, 0, 0, 0, 0.1f, 0.1f), at(8 * i, 0, 0, 0, 1.3f, 1.3f), at(8 * i + 6)};
                movement.keys["star" + std::to_string(i)] = keys;
            }
        }
        return model;
    }
    BoneRecipe& base = model.bone("base", "", 0, 0, 0);
    Canvas picture = canvasOf(spec.look == "cloud" ? 220 : 160, spec.look == "cloud" ? 120 : 160);
    // Two looks borrow another drawing: a logo is a button with words on it and a spinner is a
    // star. Other looks pass through unchanged.
    const std::string look = spec.look == "logo" ? "button" : spec.look == "spinner" ? "star" : spec.look;
    const std::string words = spec.look == "logo" ? (spec.name[0] == 'e' ? "lanternA" : "灯笼A") : "";
    // The wide canvas must replace the square one before `paintLook` draws, or the picture would
    // be lost.
    if (spec.look == "logo") picture = canvasOf(420, 160);
    paintLook(picture, look, spec.name, words, faces);
    base.displays.push_back(display(spec.name + "_base.png", std::move(picture)));
    if (spec.look == "island") {
        for (int i = 0; i < 3; ++i) {
            static const char* const kDigitBones[] = {"no100", "no10", "no1"};
            BoneRecipe& digit = model.bone(kDigitBones[i], "base", (i - 1) * 34.0f, 10, 1);
            // Displays are added in digit order, so a bone's display index equals the digit it
            // shows. The movements below key only "base".
            for (int d = 0; d <= 9; ++d) {
                Canvas glyph = canvasOf(32, 44);
                paintLook(glyph, "text", "digit", std::to_string(d), faces);
                digit.displays.push_back(
                    display(spec.name + "_digit" + std::to_string(d) + ".png", std::move(glyph)));
            }
        }
    }
    for (const std::string& name : spec.movements) {
        MovementRecipe& movement = model.movement(name, 60, name != "dead");
        // The look is tested before the name, so a spinner turns in each of its movements. Ending
        // on 360 instead of 0 completes the turn, and the loop starts again from the same pose.
        if (spec.look == "spinner")
            movement.keys["base"] = {at(0), at(30, 0, 0, 180), at(60, 0, 0, 360)};
        else if (name == "dead")
            movement.keys["base"] = {at(0), at(40, 0, 10, 0, 1.6f, 1.6f), at(60, 0, 20, 0, 2, 2)};
        else if (name == "duck")
            movement.keys["base"] = {at(0, 0, 0, 0, 0.3f, 0.3f), at(40, 0, 0, 0, 1.1f, 1.1f), at(60)};
        else
            movement.keys["base"] = {at(0), at(30, 0, 4, 4, 1.03f, 1.03f), at(60)};
    }
    return model;
}

bool writeRecipe(const ModelRecipe& model, const std::string& root, std::string& error) {
    SheetWriter sheet;
    for (const BoneRecipe& bone : model.bones)
        for (const Display& shown : bone.displays) sheet.add(shown.frameName, shown.picture);
    const std::string folder = "image/anim/";
    // The sheet's name must match the one `json` puts in its config paths. If the sheet fails, the
    // model text is not written.
    return sheet.write(root, folder + model.name + "0.plist", error) &&
           writeText(prepareFile(root, folder + model.name + ".ExportJson"), model.json(), error);
}

}  // namespace

const std::vector<std::string>& heroPartNames() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The names carry no variant digit, and the extra left-hand looks follow the table's
    // rows.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const HeroPart& part : kHeroParts) out.push_back(part.name);
        out.insert(out.end(), std::begin(kLeftHandLooks), std::end(kLeftHandLooks));
        return out;
    }();
    return names;
}

bool writeModel(const ModelSpec& spec, const std::string& root, Faces& faces, std::string& error) {
    if (spec.look == "monster") return writeRecipe(monster(spec), root, error);
    if (spec.look == "chest") return writeRecipe(chest(spec, faces), root, error);
    // Any look other than monster, chest or hero is built as a prop.
    if (spec.look != "hero") return writeRecipe(prop(spec, faces), root, error);
    SheetWriter staffs;
    std::vector<SheetWriter> chaifen(4);
    // `hero` fills the staff sheet and the four variant sheets while it builds the model, so it
    // has to run before any of them is written.
    const ModelRecipe model = hero(spec, chaifen, staffs, faces);
    // The first failure ends the work with the reason in `error`; nothing here removes files
    // written before it.
    if (!writeRecipe(model, root, error) || !staffs.write(root, "image/anim/fazhang.plist", error))
        return false;
    for (int variant = 2; variant <= 5; ++variant)
        if (!chaifen[variant - 2].write(root, "image/anim/" + std::to_string(variant) + "Chaifen.plist",
                                        error))
            return false;
    return true;
}

}  // namespace art
