// What the asset tool makes: the plan read from the tool's own list (assets.txt beside this
// file) and from the names the design data points to (assets/manifest.txt).
//
// The list, one asset a line ("#" starts a comment; words in double quotes may hold spaces;
// "a|b" words are the Chinese and English of a "%s" name, which stands for "ch" and "en"; words
// "@name" are a symbol drawn as a shape, for icons no installed face has a glyph of, and "@name<"
// puts it in the left part of the picture, leaving the right to a label):
//   picture  <path> <w>x<h> <look> ["words"]      a picture file
//   sheet    <plist path>                          a sprite sheet; its picture is the same path in .png
//   frame    <name> <w>x<h> <look> ["words"]       a frame of the sheet above
//   route    <name prefix> <plist path> <w>x<h> <look>
//                                                  where the data's frames of that prefix go
//   animation <name> <frames> <look> [02]          image/frameAnim/<name>.plist, frames <name>_<n>.png
//                                                  (02: the first ten numbered with two digits)
//   model    <name> <look> <movement,...>          image/anim/<name>.ExportJson with its sheet
//   monster  <name> <silhouette> <rrggbb> [sky] [boss]
//                                                  how a data-named monster model looks
//   particle <plist path> <texture path> <look>
//   bmfont   <path> <pixels> <rrggbb> "<characters>"
//                                                  ("a=b" among them: a drawn with b's look)
//   face     <path> <installed font file>          a TrueType name the code uses, mapped to a face
//   sound    <path> <look> <seconds>
// The data's names come in by the manifest's headings: armatures become monster models (or
// chests, for "baoxiang_" names), frame animations six-frame bursts, pictures icons, sprite
// frames go to the sheet of their longest routed prefix, sounds short effects ("bg_" music).
// A name the list already holds keeps the list's line.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace art {

struct FrameSpec {
    std::string name;
    int width = 0;
    int height = 0;
    std::string look;
    std::string words;
};

struct SheetSpec {
    std::string plist;
    std::vector<FrameSpec> frames;

    std::string picture() const;  // the plist's path with ".png"
};

struct AnimationSpec {
    std::string name;
    int frames = 0;
    bool twoDigits = false;
    std::string look;

    std::string plist() const { return "image/frameAnim/" + name + ".plist"; }
    std::string frameName(int index) const;
};

struct MonsterLook {
    std::string silhouette = "blob";
    std::string colour = "888888";
    bool sky = false;
    bool boss = false;
};

struct ModelSpec {
    std::string name;
    std::string look;  // "monster" for the data's armatures
    std::vector<std::string> movements;
    MonsterLook monster;

    std::string file() const { return "image/anim/" + name + ".ExportJson"; }
    std::string sheet() const { return "image/anim/" + name + "0.plist"; }
};

struct ParticleSpec {
    std::string plist;
    std::string texture;
    std::string look;
};

struct BitmapFontSpec {
    std::string path;
    int pixels = 0;
    std::string colour;
    std::string characters;

    struct Glyph {
        char32_t character;
        char32_t look;  // the character whose shape it is drawn with
    };
    // The characters the font holds, each with its look ("a=b": a drawn as b).
    std::vector<Glyph> glyphs() const;
};

struct FaceSpec {
    std::string path;
    std::string source;
};

struct SoundSpec {
    std::string path;
    std::string look;
    float seconds = 0;
};

struct AssetPlan {
    std::vector<std::string> pictures;  // paths, with their look in pictureSpecs
    std::map<std::string, FrameSpec> pictureSpecs;
    std::vector<SheetSpec> sheets;
    std::vector<AnimationSpec> animations;
    std::vector<ModelSpec> models;
    std::vector<ParticleSpec> particles;
    std::vector<BitmapFontSpec> bitmapFonts;
    std::vector<FaceSpec> faces;
    std::vector<SoundSpec> sounds;

    // The movements every monster model carries, in this order.
    static const std::vector<std::string>& monsterMovements();
};

// The symbols words may name ("@gear"), and the name in words that are one ("" otherwise).
const std::vector<std::string>& symbolNames();
std::string symbolName(const std::string& words);
// The TrueType name whose face draws these words: the Chinese one when they hold anything
// beyond ASCII, else the Latin one.
const char* faceForWords(const std::string& words);

// False, with the line and reason in `error`, on a line the list does not allow.
bool readAssetPlan(const std::string& list, const std::string& manifest, AssetPlan& plan, std::string& error);

}  // namespace art
