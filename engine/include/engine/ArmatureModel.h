// Everything one .ExportJson model file holds, and its reader (RapidJSON).
//
// The fields read (others are ignored):
//   top level    "armature_data" (array, required), "animation_data" (array), "texture_data"
//                (array), "config_file_path" (array of sprite-sheet plists, relative to the
//                model's folder), "frame_rate" (frames per second of every movement, default 60)
//   armature     "name" (required), "bone_data" (array)
//   bone         "name" (required), "parent" (""), "x", "y" (0, relative to the parent), "z" (0),
//                "display_data" (array)
//   display      "name" (sprite-frame name, ""), "displayType" (0 sprite), "skin_data" (array;
//                its first entry's "x", "y" offset and "cX", "cY" scale)
//   animation    "name" (required), "mov_data" (array)
//   movement     "name" (required), "dr" (duration in frames, required, >= 0), "lp" (loop, true),
//                "sc" (speed scale, 1, > 0), "to" (blend frames, 0, >= 0), "mov_bone_data" (array)
//   movement bone "name" (required), "frame_data" (array)
//   frame        "fi" (frame index; the running total of the previous frames' "dr" when absent),
//                "dr" (0), "dI" (display index, 0), "evt" (frame event name, none), the pose
//                relative to the set-up pose: "x", "y" (0), "skX" (rotation in radians,
//                clockwise, 0), "cX", "cY" (scale, 1), and "tweenFrame" (true: move towards
//                the next key frame)
//   texture      "name" (required), "width", "height" (0), "pX", "pY" (pivot, 0.5)
// A file that is not JSON, or whose required fields are missing or of the wrong kind, is
// refused as a whole with a reason that names the offending entry.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/ArmatureData.h"

namespace engine {

struct ArmatureModel {
    std::vector<ArmatureData> armatures;
    std::vector<AnimationData> animations;
    std::vector<TextureData> textures;
    std::vector<std::string> sheetFiles;  // "config_file_path", as written

    // Reads a model's text; false, with the reason in `error`, when it is not a model.
    static bool read(const char* text, size_t size, ArmatureModel& model, std::string& error);
};

}  // namespace engine
