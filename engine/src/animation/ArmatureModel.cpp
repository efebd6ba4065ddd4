// The .ExportJson reader: a strict walk over the RapidJSON document into plain model data.
#include "engine/ArmatureModel.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

using Value = rapidjson::Value;

// Turns the text of a model file into an ArmatureModel, or into an error message that names the
// place. ArmatureModel::read parses the JSON, then a tree of read functions, one for each kind of
// object, fills the structs through a single shared Walker. The Walker keeps the first problem
// found; the loops over lists check ok() and stop, and read then discards the partly filled model.
// Bad input is thus refused as a whole, while missing optional entries get defaults.
constexpr double kDegreesPerRadian = 57.295779513082321;

// Reads one JSON object into one data value; the first problem found is kept with the path of
// the entry it was found in, and every later read is skipped.
class Walker {
public:
    // m_error doubles as the state: empty means no failure, and the text built by fail is never
    // empty because of its ": ".
    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }

    // Later failures are ignored, since they may only follow from the first. A message reads like
    // armature_data[0].bone_data[2]: no "name".
    void fail(const std::string& where, const std::string& what) {
        if (m_error.empty()) m_error = where + ": " + what;
    }

    // Returns null for a missing member and for a wrong type, so callers test only the pointer. A
    // missing optional array is fine, but one written as null is a failure. FindMember needs a
    // JSON object, which the readers check through object() first.
    const Value* array(const Value& object, const char* key, const std::string& where, bool required) {
        auto found = object.FindMember(key);
        if (found == object.MemberEnd()) {
            if (required) fail(where, std::string("no \"") + key + "\"");
            return nullptr;
        }
        if (!found->value.IsArray()) {
            fail(where, std::string("\"") + key + "\" is not an array");
            return nullptr;
        }
        return &found->value;
    }

    // Unlike in the other readers, null counts as missing here. The length is passed on so that
    // text with a zero character inside is not cut off.
    std::string text(const Value& object, const char* key, const std::string& where, bool required) {
        auto found = object.FindMember(key);
        if (found == object.MemberEnd() || found->value.IsNull()) {
            if (required) fail(where, std::string("no \"") + key + "\"");
            return "";
        }
        if (!found->value.IsString()) {
            fail(where, std::string("\"") + key + "\" is not a string");
            return "";
        }
        return std::string(found->value.GetString(), found->value.GetStringLength());
    }

    // A missing member gives the fallback; a wrong type gives it too but records a failure.
    // Callers can go on with the value either way.
    double number(const Value& object, const char* key, const std::string& where, double fallback,
                  bool required = false) {
        auto found = object.FindMember(key);
        if (found == object.MemberEnd()) {
            if (required) fail(where, std::string("no \"") + key + "\"");
            return fallback;
        }
        if (!found->value.IsNumber() || !std::isfinite(found->value.GetDouble())) {
            fail(where, std::string("\"") + key + "\" is not a number");
            return fallback;
        }
        // Every number ends up in a float (or an int checked below); one past a float's range
        // reads as the largest float rather than converting with undefined behaviour.
        const double limit = std::numeric_limits<float>::max();
        // For example, 1e39 comes back as about 3.4e38.
        return std::clamp(found->value.GetDouble(), -limit, limit);
    }

    // Frame counts and indices: whole numbers that fit an int.
    int count(const Value& object, const char* key, const std::string& where, int fallback,
              bool required = false) {
        double value = number(object, key, where, fallback, required);
        // 3.0 passes and 3.5 fails. The bound of 1e9 keeps the cast within an int and leaves room
        // to add two counts, as readMovementBone does: at most 2e9, below 2147483647.
        if (value != std::floor(value) || std::fabs(value) > 1e9) {
            fail(where, std::string("\"") + key + "\" is not a whole number");
            return fallback;
        }
        return static_cast<int>(value);
    }

    // Loop flags are written as booleans or as 0/1.
    bool flag(const Value& object, const char* key, const std::string& where, bool fallback) {
        auto found = object.FindMember(key);
        if (found == object.MemberEnd()) return fallback;
        if (found->value.IsBool()) return found->value.GetBool();
        if (found->value.IsNumber()) return found->value.GetDouble() != 0;
        fail(where, std::string("\"") + key + "\" is not a flag");
        return fallback;
    }

    // The result is ok(), so it is also false when an earlier read has failed, even if this value
    // is an object.
    bool object(const Value& value, const std::string& where) {
        if (!value.IsObject()) fail(where, "not an object");
        return ok();
    }

private:
    std::string m_error;
};

// Builds one step of an error path: list "bone_data" and index 2 give bone_data[2], and a name, if
// there is one, follows in quotes.
std::string entry(const std::string& list, size_t index, const std::string& name) {
    return list + "[" + std::to_string(index) + "]" + (name.empty() ? "" : " \"" + name + "\"");
}

void readDisplay(Walker& walk, const Value& json, const std::string& where, DisplayData& display) {
    if (!walk.object(json, where)) return;
    display.name = walk.text(json, "name", where, false);
    display.type = walk.count(json, "displayType", where, DisplayData::SPRITE);
    if (const Value* skins = walk.array(json, "skin_data", where, false)) {
        // Only the first skin entry is used. Without one, offset and scale keep the values
        // DisplayData starts with.
        if (!skins->Empty() && walk.object((*skins)[0], where + ".skin_data[0]")) {
            const Value& skin = (*skins)[0];
            std::string at = where + ".skin_data[0]";
            display.offset = Vec2(walk.number(skin, "x", at, 0), walk.number(skin, "y", at, 0));
            display.scale = Vec2(walk.number(skin, "cX", at, 1), walk.number(skin, "cY", at, 1));
        }
    }
}

void readBone(Walker& walk, const Value& json, const std::string& where, BoneData& bone) {
    if (!walk.object(json, where)) return;
    bone.name = walk.text(json, "name", where, true);
    // Left empty for a root bone; readArmature checks the name once the bones are read.
    bone.parentName = walk.text(json, "parent", where, false);
    bone.position = Vec2(walk.number(json, "x", where, 0), walk.number(json, "y", where, 0));
    bone.zOrder = walk.count(json, "z", where, 0);
    if (const Value* displays = walk.array(json, "display_data", where, false)) {
        for (rapidjson::SizeType i = 0; i < displays->Size() && walk.ok(); ++i) {
            bone.displays.emplace_back();
            readDisplay(walk, (*displays)[i], where + "." + entry("display_data", i, ""),
                        bone.displays.back());
        }
    }
}

void readArmature(Walker& walk, const Value& json, const std::string& where, ArmatureData& armature) {
    if (!walk.object(json, where)) return;
    armature.name = walk.text(json, "name", where, true);
    if (const Value* bones = walk.array(json, "bone_data", where, false)) {
        for (rapidjson::SizeType i = 0; i < bones->Size() && walk.ok(); ++i) {
            armature.bones.emplace_back();
            readBone(walk, (*bones)[i], where + "." + entry("bone_data", i, ""), armature.bones.back());
        }
    }
    // Armature::init looks up each parent among the bones it has already made, so a parent has to
    // come earlier in the list. A hip followed by a leg with parent hip passes; the leg first
    // fails, and so does a bone naming itself, because j stops below i.
    for (size_t i = 0; i < armature.bones.size() && walk.ok(); ++i) {
        const BoneData& bone = armature.bones[i];
        bool parentBefore = bone.parentName.empty();
        for (size_t j = 0; j < i && !parentBefore; ++j)
            parentBefore = armature.bones[j].name == bone.parentName;
        if (!parentBefore)
            walk.fail(where, "bone \"" + bone.name + "\" names a parent \"" + bone.parentName +
                                 "\" that is not listed before it");
    }
}

// Angles are converted from radians to degrees: a "skX" of -7 is about -401.07 degrees and is
// stored as -41.07, as fmod keeps the sign. A bone without "frame_data" is valid and ends up with
// no keys.
void readMovementBone(Walker& walk, const Value& json, const std::string& where, MovementBoneData& bone) {
    if (!walk.object(json, where)) return;
    bone.name = walk.text(json, "name", where, true);
    const Value* frames = walk.array(json, "frame_data", where, false);
    // The frame index used when "fi" is missing: the end of the frame before. With durations 5 and
    // 3 and no "fi", the first three frames start at 0, 5 and 8.
    int nextIndex = 0;
    for (rapidjson::SizeType i = 0; frames && i < frames->Size() && walk.ok(); ++i) {
        std::string at = where + "." + entry("frame_data", i, "");
        if (!walk.object((*frames)[i], at)) return;
        const Value& json = (*frames)[i];
        FrameData frame;
        frame.frameIndex = walk.count(json, "fi", at, nextIndex);
        frame.duration = walk.count(json, "dr", at, 0);
        frame.displayIndex = walk.count(json, "dI", at, 0);
        frame.event = walk.text(json, "evt", at, false);
        frame.offset = Vec2(walk.number(json, "x", at, 0), walk.number(json, "y", at, 0));
        // Whole turns change nothing, and folding them away keeps any angle within a float.
        frame.rotation =
            static_cast<float>(std::fmod(walk.number(json, "skX", at, 0) * kDegreesPerRadian, 360.0));
        frame.scale = Vec2(walk.number(json, "cX", at, 1), walk.number(json, "cY", at, 1));
        frame.tween = walk.flag(json, "tweenFrame", at, true);
        if (frame.frameIndex < 0 || frame.duration < 0) walk.fail(at, "a negative frame index or duration");
        nextIndex = frame.frameIndex + frame.duration;
        bone.frames.push_back(frame);
    }
    // MovementBoneData::sample walks the keys in rising order. The sort is stable, so keys on the
    // same frame keep the file's order and sample settles on the last of them.
    std::stable_sort(bone.frames.begin(), bone.frames.end(),
                     [](const FrameData& a, const FrameData& b) { return a.frameIndex < b.frameIndex; });
}

void readMovement(Walker& walk, const Value& json, const std::string& where, MovementData& movement) {
    if (!walk.object(json, where)) return;
    movement.name = walk.text(json, "name", where, true);
    // The one number that must be present; 0 is accepted.
    movement.duration = walk.count(json, "dr", where, 0, true);
    movement.loop = walk.flag(json, "lp", where, true);
    movement.scale = static_cast<float>(walk.number(json, "sc", where, 1));
    movement.durationTo = walk.count(json, "to", where, 0);
    if (movement.duration < 0) walk.fail(where, "a negative \"dr\"");
    // Tested after narrowing to float, so a tiny positive value that becomes 0 as a float is
    // refused too.
    if (!(movement.scale > 0)) walk.fail(where, "\"sc\" is not above 0");
    if (movement.durationTo < 0) walk.fail(where, "a negative \"to\"");
    if (const Value* bones = walk.array(json, "mov_bone_data", where, false)) {
        for (rapidjson::SizeType i = 0; i < bones->Size() && walk.ok(); ++i) {
            movement.bones.emplace_back();
            readMovementBone(walk, (*bones)[i], where + "." + entry("mov_bone_data", i, ""),
                             movement.bones.back());
        }
    }
}

void readAnimation(Walker& walk, const Value& json, const std::string& where, float frameRate,
                   AnimationData& animation) {
    if (!walk.object(json, where)) return;
    animation.name = walk.text(json, "name", where, true);
    // The rate is written once per file but stored in each animation, where
    // ArmatureAnimation::update reads it.
    animation.frameRate = frameRate;
    if (const Value* movements = walk.array(json, "mov_data", where, false)) {
        for (rapidjson::SizeType i = 0; i < movements->Size() && walk.ok(); ++i) {
            animation.movements.emplace_back();
            readMovement(walk, (*movements)[i], where + "." + entry("mov_data", i, ""),
                         animation.movements.back());
        }
    }
}

void readTexture(Walker& walk, const Value& json, const std::string& where, TextureData& texture) {
    if (!walk.object(json, where)) return;
    texture.name = walk.text(json, "name", where, true);
    texture.width = static_cast<float>(walk.number(json, "width", where, 0));
    texture.height = static_cast<float>(walk.number(json, "height", where, 0));
    texture.pivot = Vec2(walk.number(json, "pX", where, 0.5), walk.number(json, "pY", where, 0.5));
    if (texture.width < 0 || texture.height < 0) walk.fail(where, "a negative size");
}

}  // namespace

// The model is emptied first and again on failure, so the caller never sees half a model or
// leftovers. error is written only on failure. The text needs no terminating zero, since its size
// is given to the parser.
bool ArmatureModel::read(const char* text, size_t size, ArmatureModel& model, std::string& error) {
    model = ArmatureModel();
    rapidjson::Document document;
    document.Parse(text, size);
    if (document.HasParseError()) {
        error = std::string("not JSON (") + rapidjson::GetParseError_En(document.GetParseError()) +
                " at byte " + std::to_string(document.GetErrorOffset()) + ")";
        return false;
    }
    Walker walk;
    // Member lookups need an object, so a file whose top level is an array or a plain value ends
    // here.
    if (!walk.object(document, "the file")) {
        error = walk.error();
        return false;
    }
    const float frameRate = static_cast<float>(walk.number(document, "frame_rate", "the file", 60));
    if (walk.ok() && !(frameRate > 0)) walk.fail("the file", "\"frame_rate\" is not above 0");

    // The only list a file must have, though it may be empty; the other three can be left out.
    if (const Value* armatures = walk.array(document, "armature_data", "the file", true)) {
        for (rapidjson::SizeType i = 0; i < armatures->Size() && walk.ok(); ++i) {
            model.armatures.emplace_back();
            readArmature(walk, (*armatures)[i], entry("armature_data", i, ""), model.armatures.back());
        }
    }
    if (const Value* animations = walk.array(document, "animation_data", "the file", false)) {
        for (rapidjson::SizeType i = 0; i < animations->Size() && walk.ok(); ++i) {
            model.animations.emplace_back();
            readAnimation(walk, (*animations)[i], entry("animation_data", i, ""), frameRate,
                          model.animations.back());
        }
    }
    if (const Value* textures = walk.array(document, "texture_data", "the file", false)) {
        for (rapidjson::SizeType i = 0; i < textures->Size() && walk.ok(); ++i) {
            model.textures.emplace_back();
            readTexture(walk, (*textures)[i], entry("texture_data", i, ""), model.textures.back());
        }
    }
    if (const Value* sheets = walk.array(document, "config_file_path", "the file", false)) {
        for (rapidjson::SizeType i = 0; i < sheets->Size() && walk.ok(); ++i) {
            if ((*sheets)[i].IsString())
                model.sheetFiles.push_back((*sheets)[i].GetString());
            else
                walk.fail(entry("config_file_path", i, ""), "not a string");
        }
    }
    // Failures from the read functions surface here, since those return nothing themselves;
    // whatever was read before the failure is thrown away.
    if (!walk.ok()) {
        error = walk.error();
        model = ArmatureModel();
        return false;
    }
    return true;
}

}  // namespace engine
