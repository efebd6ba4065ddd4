// The .ExportJson text of a recipe, written by hand so the hero's names keep their exact layout.
#include "ModelRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

namespace {

// Joins bones and movements into one JSON text by plain string building. A recipe is filled first
// through `bone` and `movement`, whose returned references let the caller add displays and key
// frames; `json` then walks the finished lists without changing them. It writes the skeleton, then
// the movements, then one texture entry per display. Names go in as they stand, so they must hold
// no quotes or backslashes.
std::string number(double value) {
    char text[32];
    // Four significant digits: -50 degrees in radians is -0.87266 and is written -0.8727. Large
    // values take exponent form, which JSON accepts.
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

// Cuts at the last dot: "1Lhand2.png" gives "1Lhand2", while "1Lhand3" has no dot and stays whole.
std::string withoutExtension(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

// The parent is stored as a name and not looked up; an empty one marks a bone without a parent.
BoneRecipe& ModelRecipe::bone(const std::string& boneName, const std::string& parent, float x, float y,
                              int z) {
    bones.push_back({boneName, parent, x, y, z, {}});
    return bones.back();
}

MovementRecipe& ModelRecipe::movement(const std::string& movementName, int duration, bool loop) {
    movements.push_back({movementName, duration, loop, {}});
    return movements.back();
}

std::string ModelRecipe::json() const {
    constexpr double kRadiansPerDegree = 0.017453292519943295;
    std::string text = "{\n  \"content_scale\": 1.0,\n  \"armature_data\": [ {\n    \"name\": \"" + name +
                       "\",\n    \"bone_data\": [\n";
    for (size_t b = 0; b < bones.size(); ++b) {
        const BoneRecipe& bone = bones[b];
        text += "      { \"name\": \"" + bone.name + "\", \"parent\": \"" + bone.parent +
                "\", \"x\": " + number(bone.x) + ", \"y\": " + number(bone.y) +
                ", \"z\": " + std::to_string(bone.z) + ",\n        \"display_data\": [";
        for (size_t d = 0; d < bone.displays.size(); ++d) {
            // The space after the colon is the spare character a two-digit variant may take.
            text +=
                std::string(d ? "," : "") + "\n          { \"name\": \"" + bone.displays[d].written +
                "\", \"displayType\": 0, \"skin_data\": [ { \"x\": 0, \"y\": 0, \"cX\": 1, \"cY\": 1 } ] }";
        }
        text += " ] }" + std::string(b + 1 < bones.size() ? "," : "") + "\n";
    }
    text +=
        "    ]\n  } ],\n  \"animation_data\": [ {\n    \"name\": \"" + name + "\",\n    \"mov_data\": [\n";
    for (size_t m = 0; m < movements.size(); ++m) {
        const MovementRecipe& movement = movements[m];
        text += "      { \"name\": \"" + movement.name + "\", \"dr\": " + std::to_string(movement.duration) +
                ", \"lp\": " + (movement.loop ? "true" : "false") +
                ", \"to\": 4, \"sc\": 1,\n        \"mov_bone_data\": [";
        size_t count = 0;
        // The keys sit in a std::map, so bones come out sorted by name, not in the order they were
        // keyed.
        for (const auto& entry : movement.keys) {
            // A bone with nothing to show keeps showing nothing.
            const bool showsNothing = std::any_of(bones.begin(), bones.end(), [&](const BoneRecipe& bone) {
                // The hero's "root" is such a bone: its keys carry the default index 0, which
                // would point at a display it does not have, so -1 is written.
                return bone.name == entry.first && bone.displays.empty();
            });
            text += std::string(count++ ? "," : "") + "\n          { \"name\": \"" + entry.first +
                    "\", \"frame_data\": [";
            for (size_t k = 0; k < entry.second.size(); ++k) {
                const Key& key = entry.second[k];
                // Rotation is held in degrees and written in radians, so 90 becomes 1.571. The
                // event and the tween flag are written only when they differ from a plain key.
                text += std::string(k ? "," : "") + "\n            { \"fi\": " + std::to_string(key.frame) +
                        ", \"x\": " + number(key.x) + ", \"y\": " + number(key.y) +
                        ", \"skX\": " + number(key.rotation * kRadiansPerDegree) +
                        ", \"cX\": " + number(key.scaleX) + ", \"cY\": " + number(key.scaleY) +
                        ", \"dI\": " + std::to_string(showsNothing ? -1 : key.display) +
                        (key.event.empty() ? "" : ", \"evt\": \"" + key.event + "\"") +
                        (key.tween ? "" : ", \"tweenFrame\": false") + " }";
            }
            text += " ] }";
        }
        text += " ] }" + std::string(m + 1 < movements.size() ? "," : "") + "\n";
    }
    text += "    ]\n  } ],\n  \"texture_data\": [";
    // One count spans both loops, because only the first display of the whole model goes without a
    // comma and a bone may have no displays.
    size_t count = 0;
    for (const BoneRecipe& bone : bones)
        for (const Display& display : bone.displays) {
            text += std::string(count++ ? "," : "") + "\n    { \"name\": \"" +
                    withoutExtension(display.frameName) +
                    "\", \"width\": " + std::to_string(display.picture.width()) +
                    ", \"height\": " + std::to_string(display.picture.height()) +
                    ", \"pX\": " + number(display.pivotX) + ", \"pY\": " + number(display.pivotY) + " }";
        }
    text += " ],\n  \"config_file_path\": [ \"" + name + "0.plist\" ],\n  \"config_png_path\": [ \"" + name +
            "0.png\" ]\n}\n";
    return text;
}

}  // namespace art
