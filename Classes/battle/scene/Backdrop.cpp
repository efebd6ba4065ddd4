// The four themes as tables, and the one builder that lays any of them out.
#include "battle/scene/Backdrop.h"

#include <cstdlib>

#include "battle/scene/GameScene.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Layer.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

using namespace engine;

namespace {

enum class Kind { Picture, Model, Particles, Cloud };
// How a piece is scaled: s0, s1, a fixed value, or a factor of s0.
enum class Fit { Full, Halfway, Fixed, FullTimes };
// IdleLoop hands the model to GameScene::onAnimEnd, which plays it at random intervals; Plays
// starts the named movement once while the backdrop is built.
enum class Motion { None, IdleLoop, Plays };

// One row of a theme's table. The helpers below fill in only what their kind needs, so the
// defaults here are what a plain picture gets. Position is `share` times the layer's size plus
// `offset`, in the layer's points.
struct Piece {
    Kind kind = Kind::Picture;
    const char* file = "";  // picture or particle file, or the model's name
    Fit fit = Fit::Full;
    // Read only for Fixed and FullTimes; Full and Halfway ignore it.
    float scale = 1;
    bool stretchXOnly = false;  // the scale goes to x alone
    Vec2 anchor{0.5f, 0.5f};
    Vec2 share;   // of the layer's width and height
    Vec2 offset;  // points added to that
    int z = 0;
    // One row in each table sets this. build() measures that picture for the cell size, and if
    // several rows had it the last one built would win.
    bool field = false;  // the field picture: the cells take their size from it
    // Models.
    Motion motion = Motion::None;
    const char* movement = "";
    const char* sheet = "";  // a sprite sheet shared by several models ("": the model's own)
    // Particles.
    const char* texture = "";
    // When false the particle system keeps the spin from its own file and the four values below
    // are ignored.
    bool spins = false;
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    // Clouds: seconds a point.
    float secondsPerPoint = 0;
    // x also grows by this share of the unscaled width of an earlier row (-1: none).
    int widthOfRow = -1;
    // May be negative to shift left. It has no effect while widthOfRow is -1.
    float widthShare = 0;
};

// The base of the other helpers: each starts from this and changes the kind and its own fields, so
// a default changed here reaches all of them.
Piece picture(const char* file, Fit fit, Vec2 anchor, Vec2 share, Vec2 offset = {}) {
    Piece piece;
    piece.file = file;
    piece.fit = fit;
    piece.anchor = anchor;
    piece.share = share;
    piece.offset = offset;
    return piece;
}

Piece field(const char* file, Vec2 offset) {
    Piece piece = picture(file, Fit::Halfway, {0.5f, 0.5f}, {0.5f, 0.5f}, offset);
    piece.field = true;
    return piece;
}

Piece model(const char* name, Fit fit, float scale, Vec2 anchor, Vec2 share, Vec2 offset, Motion motion,
            const char* movement = "") {
    Piece piece = picture(name, fit, anchor, share, offset);
    piece.kind = Kind::Model;
    piece.scale = scale;
    piece.motion = motion;
    piece.movement = movement;
    return piece;
}

// Uses Fixed, so particles keep their table scale on every screen while the pictures around them
// grow or shrink.
Piece particles(const char* file, const char* texture, float scale, Vec2 share, Vec2 offset, int z = 0) {
    Piece piece = picture(file, Fit::Fixed, {0.5f, 0.5f}, share, offset);
    piece.kind = Kind::Particles;
    piece.texture = texture;
    piece.scale = scale;
    piece.z = z;
    return piece;
}

// Takes and returns the piece by value, so it can wrap a particles() call in a table row. The
// start and end values become the particles' spin at birth and at death, each with its variance.
Piece spinning(Piece piece, float start, float startVar, float end, float endVar) {
    piece.spins = true;
    piece.startSpin = start;
    piece.startSpinVar = startVar;
    piece.endSpin = end;
    piece.endSpinVar = endVar;
    return piece;
}

Piece cloud(const char* file, float scale, bool xOnly, Vec2 share, Vec2 offset, float secondsPerPoint) {
    Piece piece = picture(file, Fit::Fixed, {0.5f, 0.5f}, share, offset);
    piece.kind = Kind::Cloud;
    piece.scale = scale;
    piece.stretchXOnly = xOnly;
    piece.secondsPerPoint = secondsPerPoint;
    return piece;
}

// The canyon's models share one sheet.
Piece onCanyonSheet(Piece piece) {
    // The path has no extension: makeNode adds ".png" and ".plist" to it.
    piece.sheet = "image/anim/map3Anim";
    return piece;
}

// `row` must come earlier in the same table, because build() knows only the nodes already made; a
// later row would still be null and the shift would be skipped. With a share of 0.6 and a picture
// 200 wide, the piece moves 120 points right.
Piece besideRow(Piece piece, int row, float share) {
    piece.widthOfRow = row;
    piece.widthShare = share;
    return piece;
}

const Vec2 kCentre{0.5f, 0.5f};

// Row 0 of every table is the picture that fills the height.
std::vector<Piece> forest() {
    // The two side pictures are both anchored at their right edge, the left one a quarter of the
    // way across the layer and the right one at its far side. The bubbles start above the top
    // edge, at 1.1 of the height, and draw over the rest at z 5.
    return {
        picture("image/png/map1_bg0.png", Fit::Full, kCentre, {0.5f, 0.5f}),
        field("image/png/map1_bg2.png", {-20, 0}),
        picture("image/png/map1_bg1.png", Fit::Full, kCentre, {0.5f, 0.8f}),
        picture("image/png/map1_bg3_left.png", Fit::Full, {1, 0.5f}, {0.25f, 0.5f}),
        picture("image/png/map1_bg3_right.png", Fit::Full, {1, 0.5f}, {1, 0.5f}),
        model("onefffccl", Fit::Fixed, 0.5f, {0, 0}, {0, 0}, {-50, -140}, Motion::IdleLoop),
        model("onefffccr", Fit::Fixed, 0.5f, {1, 0}, {1, 0}, {40, -20}, Motion::IdleLoop),
        model("oneft", Fit::Fixed, 0.5f, {0, 0.5f}, {0.7f, 0.7f}, {}, Motion::IdleLoop),
        spinning(
            particles("image/particle/paopao.plist", "image/particle/onefffcc.png", 1, {0.5f, 1.1f}, {}, 5),
            -10, 30, -3600, 60),
    };
}

// The two plants at the right edge are anchored at 0.7 of their width, so about 30% of each hangs
// off the screen. The clouds come last in the table and so drift in front of the scenery.
std::vector<Piece> desert() {
    return {
        picture("image/png/map2_bg0.png", Fit::Full, kCentre, {0.5f, 0.5f}),
        field("image/png/map2_bg2.png", {-35, 0}),
        picture("image/png/map2_bg1.png", Fit::Halfway, kCentre, {0.5f, 0.5f}),
        particles("image/particle/shazili2.plist", "image/particle/shazili.png", 1, {0, 1}, {175, -150}),
        particles("image/particle/shazili2.plist", "image/particle/shazili.png", 1, {0, 1}, {175, -100}),
        picture("image/png/map2_bg3R.png", Fit::Full, {1, 0}, {1, 0}),
        picture("image/png/map2_bg4L.png", Fit::Full, {0, 1}, {0, 1}),
        picture("image/png/map2_bg4R.png", Fit::Full, {1, 1}, {1, 1}),
        model("bagexianrenzhang", Fit::FullTimes, 0.5f, {0, 0}, {0, 0.18f}, {}, Motion::Plays, "stand"),
        model("bajiaoye", Fit::FullTimes, 0.5f, {0.7f, 0}, {1, 0}, {}, Motion::Plays, "stand"),
        model("luhui", Fit::FullTimes, 0.5f, {0.7f, 0}, {1, 0}, {}, Motion::Plays, "stand"),
        picture("image/png/map2_bg5.png", Fit::Full, {1, 0}, {0.35f, 0}),
        picture("image/png/map2_bg6.png", Fit::Full, {1, 0}, {1, 0}),
        cloud("image/png/map2_cloud.png", 1.2f, true, {0.5f, 1}, {0, -100}, 0.008f),
        cloud("image/png/map2_cloud.png", 1.8f, true, {0.75f, 1}, {0, -50}, 0.01f),
        cloud("image/png/map2_cloud.png", 1.5f, true, {0.5f, 1}, {0, -25}, 0.015f),
    };
}

// The clouds stand before the side pictures, so they pass behind them. The two "huacao" rows refer
// to rows 7 and 8, map3_bg3L and map3_bg3R, by index; adding, removing or moving a row above those
// means changing both numbers.
std::vector<Piece> canyon() {
    return {
        picture("image/png/map3_bg0.png", Fit::Full, kCentre, {0.5f, 0.5f}),
        field("image/png/map3_bg2.png", {-17.5f, -17}),
        cloud("image/png/map3_cloud02.png", 0.8f, false, {0.25f, 1}, {0, -80}, 0.006f),
        cloud("image/png/map3_cloud02.png", 1, false, {0.75f, 1}, {0, -60}, 0.01f),
        cloud("image/png/map3_cloud01.png", 1, false, {0.5f, 1}, {0, -25}, 0.015f),
        picture("image/png/map3_bg4L.png", Fit::Full, {0, 1}, {0, 1}),
        picture("image/png/map3_bg4R.png", Fit::Full, {0, 1}, {0.815f, 1}),
        picture("image/png/map3_bg3L.png", Fit::Full, {0, 0}, {0, 0}),
        picture("image/png/map3_bg3R.png", Fit::Full, {1, 0}, {1, 0}),
        picture("image/png/map3_bg1.png", Fit::Halfway, kCentre, {0.5f, 0.5f}),
        besideRow(onCanyonSheet(model("huacaoL", Fit::FullTimes, 0.25f, {0.5f, 0}, {0, 0}, {0, -60},
                                      Motion::Plays, "Animation1")),
                  7, 0.6f),
        besideRow(onCanyonSheet(model("huacaoR", Fit::FullTimes, 0.25f, {0.5f, 0}, {1, 0}, {0, -30},
                                      Motion::Plays, "Animation1")),
                  8, -0.5f),
        onCanyonSheet(
            model("xiaowuL", Fit::FullTimes, 0.25f, {0, 0}, {0, 0.5f}, {}, Motion::Plays, "Animation1")),
        onCanyonSheet(
            model("xiaowuLH", Fit::FullTimes, 0.25f, {0, 0}, {0, 0.75f}, {}, Motion::Plays, "Animation1")),
        onCanyonSheet(
            model("xiaowuR", Fit::FullTimes, 0.25f, {1, 0}, {1, 0.6f}, {}, Motion::Plays, "Animation1")),
    };
}

// Both snow emitters sit above the top edge at 1.2 of the height, one over the middle and one
// beyond the right side. Their end spins have opposite signs, so the flakes of the two turn in
// opposite directions.
std::vector<Piece> snow() {
    return {
        picture("image/png/map4_bg0.png", Fit::Full, kCentre, {0.5f, 0.5f}),
        field("image/png/map4_bg2.png", {-15, 0}),
        picture("image/png/map4_bg1.png", Fit::Halfway, kCentre, {0.5f, 0.5f}),
        picture("image/png/map4_bg3L.png", Fit::Full, {1, 0}, {0.34f, 0}),
        picture("image/png/map4_bg3R.png", Fit::Full, {0, 0}, {0.67f, 0}),
        picture("image/png/map4_bg4L.png", Fit::Full, {0, 1}, {0, 1}),
        picture("image/png/map4_bg4R.png", Fit::Full, {1, 1}, {1, 1}),
        spinning(particles("image/particle/xuehuapiao.plist", "image/particle/xuehua.png", 0.5f, {1.2f, 1.2f},
                           {}, 5),
                 0, 30, -3600, 60),
        spinning(particles("image/particle/xuehuapiao.plist", "image/particle/xuehua.png", 0.5f, {0.5f, 1.2f},
                           {}, 5),
                 0, 30, 3600, 60),
    };
}

std::vector<Piece> piecesOf(Backdrop::Theme theme) {
    switch (theme) {
        case Backdrop::Theme::Forest:
            return forest();
        case Backdrop::Theme::Desert:
            return desert();
        case Backdrop::Theme::Canyon:
            return canyon();
        case Backdrop::Theme::Snow:
            return snow();
    }
    // Reached only by a value outside the four themes, for example from a cast integer; such a
    // value gets the forest.
    return forest();
}

// With full = 1.5, Full gives 1.5, Halfway 1.25, and FullTimes with 0.5 gives 0.75, while Fixed
// returns the row's own scale and ignores the screen.
float scaleOf(const Piece& piece, float full) {
    switch (piece.fit) {
        case Fit::Full:
            return full;
        case Fit::Halfway:
            return Backdrop::halfwayScale(full);
        case Fit::Fixed:
            return piece.scale;
        case Fit::FullTimes:
            return full * piece.scale;
    }
    return 1;
}

// Must be called after the node has its final position, which is read once here as the point each
// round returns to. Both legs run at the same speed. On a layer 768 wide, a 200-wide cloud
// starting at 384 with 0.008 seconds a point needs (768 + 100 - 384) × 0.008 = 3.87 seconds to
// leave and (100 + 384) × 0.008 = 3.87 to return.
void drift(Node* node, float layerWidth, float secondsPerPoint) {
    const Vec2 start = node->getPosition();
    const float halfWidth = node->getContentSize().width / 2;
    node->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create((layerWidth + halfWidth - start.x) * secondsPerPoint,
                                        Vec2(layerWidth + halfWidth, start.y)),
                         Hide::create(), Place::create(Vec2(-halfWidth, start.y)), Show::create(),
                         MoveTo::create((halfWidth + start.x) * secondsPerPoint, start))));
}

// Gives back an unplaced node, or null when its file cannot be loaded, and leaves scale, anchor
// and position to build().
Node* makeNode(const Piece& piece) {
    switch (piece.kind) {
        case Kind::Picture:
        case Kind::Cloud:
            return Sprite::create(piece.file);
        case Kind::Model: {
            ArmatureDataManager* models = ArmatureDataManager::getInstance();
            const std::string json = std::string("image/anim/") + piece.file + ".ExportJson";
            // The model's data has to be registered before Armature::create can find it by name. A
            // model on a shared sheet must name the picture and plist itself; the others are
            // registered from their json alone.
            if (*piece.sheet) {
                models->addArmatureFileInfo(std::string(piece.sheet) + ".png",
                                            std::string(piece.sheet) + ".plist", json);
            } else {
                models->addArmatureFileInfo(json);
            }
            return Armature::create(piece.file);
        }
        case Kind::Particles: {
            ParticleSystemQuad* system = ParticleSystemQuad::create(piece.file);
            // The null check comes first because the texture and the spin are set on the system
            // directly.
            if (!system) return nullptr;
            system->setTexture(TextureCache::getInstance()->addImage(piece.texture));
            system->setPositionType(ParticleSystemQuad::PositionType::RELATIVE);
            if (piece.spins) {
                system->setStartSpin(piece.startSpin);
                system->setStartSpinVar(piece.startSpinVar);
                system->setEndSpin(piece.endSpin);
                system->setEndSpinVar(piece.endSpinVar);
            }
            return system;
        }
    }
    return nullptr;
}

// The cast relies on the kind check above it: only Model rows hold an armature. Rows without
// motion stay in their starting pose.
void startMotion(const Piece& piece, Node* node) {
    if (piece.kind != Kind::Model || piece.motion == Motion::None) return;
    auto* armature = static_cast<Armature*>(node);
    if (piece.motion == Motion::Plays) {
        armature->getAnimation()->play(piece.movement);
    } else {
        // Pretends that a movement has just ended, which starts the cycle: onAnimEnd either plays
        // the idle movement now or waits and decides again.
        GameScene::onAnimEnd(armature, MovementEventType::COMPLETE, "Animation1");
    }
}

}  // namespace

// With 20 levels to a map, levels 1 to 20 are forest, 21 to 40 desert, 41 to 60 canyon and 61 to
// 80 snow. From 81 on the theme is drawn anew on each call, so a caller that needs it twice must
// keep the result.
Backdrop::Theme Backdrop::themeOfLevel(int level, int levelsPerMap) {
    const int perMap = levelsPerMap < 1 ? 1 : levelsPerMap;
    if (level <= perMap) return Theme::Forest;
    if (level <= 2 * perMap) return Theme::Desert;
    if (level <= 3 * perMap) return Theme::Canyon;
    if (level <= 4 * perMap) return Theme::Snow;
    // lrand48 is never negative, so the remainder is 0 to 3 and matches the four enum values. A
    // fifth theme means changing this number too.
    return static_cast<Theme>(lrand48() % 4);
}

// A layer 1024 high with a picture 1280 high gives 0.8. The zero check avoids a division by zero.
float Backdrop::fullScale(float layerHeight, float pictureHeight) {
    return pictureHeight > 0 ? layerHeight / pictureHeight : 1;
}

// Works through the table in one pass, and the order matters: row 0 fixes the scale the later rows
// use, and rows placed beside another look back at nodes already made. The layer must have its
// content size before the call.
Size Backdrop::build(Theme theme, Layer* layer) {
    const Size size = layer->getContentSize();
    const std::vector<Piece> pieces = piecesOf(theme);
    // One slot per table row, null where a piece failed, so indices such as widthOfRow still point
    // to the right piece after a failure.
    std::vector<Node*> nodes(pieces.size(), nullptr);
    float full = 1;
    Size cell;
    for (size_t row = 0; row < pieces.size(); ++row) {
        const Piece& piece = pieces[row];
        Node* node = makeNode(piece);
        nodes[row] = node;
        if (!node) continue;
        // If the first picture is missing, `full` stays 1 and the rest of the theme is still
        // built, at its natural size.
        if (row == 0) full = fullScale(size.height, node->getContentSize().height);
        const float scale = scaleOf(piece, full);
        // With stretchXOnly the y scale stays 1, so the piece gets wider but not taller.
        piece.stretchXOnly ? node->setScaleX(scale) : node->setScale(scale);
        node->setAnchorPoint(piece.anchor);
        Vec2 at(piece.share.x * size.width + piece.offset.x, piece.share.y * size.height + piece.offset.y);
        if (piece.widthOfRow >= 0 && nodes[piece.widthOfRow]) {
            // This is the unscaled width of the other piece, so the shift does not grow with the
            // screen scale.
            at.x += piece.widthShare * nodes[piece.widthOfRow]->getContentSize().width;
        }
        node->setPosition(at);
        layer->addChild(node, piece.z);
        if (piece.field) {
            const Size picture = node->getContentSize();
            // The 80 points come off before scaling, and only from the width. A picture 680 by 600
            // at scale 0.9 gives (680 - 80) × 0.9 / 3 = 180 wide and 600 × 0.9 / 3 = 180 high.
            cell = Size((picture.width - 80) * node->getScaleX() / 3, picture.height * node->getScaleY() / 3);
        }
        startMotion(piece, node);
        // Comes after setPosition because drift takes the node's current place as its start.
        if (piece.kind == Kind::Cloud) drift(node, size.width, piece.secondsPerPoint);
    }
    return cell;
}
