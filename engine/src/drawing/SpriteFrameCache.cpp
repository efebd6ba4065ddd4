// The sprite-frame cache and its sprite-sheet reader.
//
// A sheet is a plist whose root dictionary holds "frames" (frame name to frame dictionary)
// and "metadata" ("format", "textureFileName"). Formats 1 and 2 describe a frame with
// "frame" ("{{x,y},{w,h}}"), "offset" ("{x,y}"), "rotated" (2 only) and "sourceSize"
// ("{w,h}"); format 3 with "textureRect", "spriteOffset", "textureRotated" and
// "spriteSourceSize".
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PlistValue.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

// The text stored under `key` of a dictionary; empty when absent or not a string.
const char* textOf(const PlistValue& dict, const char* key) {
    const PlistValue* value = dict.find(key);
    // An absent key gives an empty text rather than null, so parseNumbers can walk it and then
    // fails on the count.
    return value ? value->getString().c_str() : "";
}

// Reads "{a,b}" or "{{a,b},{c,d}}" into exactly `count` finite numbers.
bool parseNumbers(const char* text, float* out, int count) {
    // Braces have to balance and the count has to match; commas and spaces are merely skipped.
    // "{{1,2},{3,4}}" ends with depth 0 and four numbers, so it passes for a count of 4 and fails
    // for 2.
    int found = 0;
    int depth = 0;
    const char* p = text;
    while (*p) {
        char c = *p;
        if (c == '{') {
            ++depth;
            ++p;
        } else if (c == '}') {
            if (--depth < 0) return false;
            ++p;
        } else if (c == ',' || c == ' ') {
            ++p;
        } else {
            char* end = nullptr;
            float value = std::strtof(p, &end);
            // Refuses text that is no number, infinities and NaN, and one number too many, which
            // would otherwise be written past the end of out.
            if (end == p || !std::isfinite(value) || found == count) return false;
            out[found++] = value;
            p = end;
        }
    }
    return depth == 0 && found == count;
}

// A frame as read from the sheet, held here until the whole sheet has proved readable and its
// texture is loaded.
struct SheetFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

// Why a frame dictionary cannot be read; empty when it was.
std::string readFrame(const PlistValue& dict, int format, SheetFrame& frame) {
    const bool v3 = format == 3;
    const char* rectKey = v3 ? "textureRect" : "frame";
    const char* offsetKey = v3 ? "spriteOffset" : "offset";
    const char* sizeKey = v3 ? "spriteSourceSize" : "sourceSize";
    float rect[4], offset[2], size[2];
    if (!parseNumbers(textOf(dict, rectKey), rect, 4)) return std::string("bad \"") + rectKey + "\"";
    // Offsets may be negative, sizes may not.
    if (rect[2] < 0 || rect[3] < 0) return std::string("negative \"") + rectKey + "\"";
    if (!parseNumbers(textOf(dict, offsetKey), offset, 2)) return std::string("bad \"") + offsetKey + "\"";
    if (!parseNumbers(textOf(dict, sizeKey), size, 2) || size[0] < 0 || size[1] < 0)
        return std::string("bad \"") + sizeKey + "\"";
    frame.rect = Rect(rect[0], rect[1], rect[2], rect[3]);
    frame.offset = Vec2(offset[0], offset[1]);
    frame.originalSize = Size(size[0], size[1]);
    const PlistValue* rotated = dict.find(v3 ? "textureRotated" : "rotated");
    // The rotation flag is optional and a missing one means upright, whereas the rectangle, offset
    // and original size are required.
    frame.rotated = rotated && rotated->getBool();
    return "";
}

// Folds "." and ".." segments so that one file always gets one texture-cache key.
std::string normalised(const std::string& path) {
    std::vector<std::string> segments;
    size_t start = 0;
    // Running up to and including the path's length lets an empty last segment be seen; start then
    // passes the end and the loop stops.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string segment = path.substr(start, slash - start);
        // ".." removes the folder before it: "a/b/../c.png" becomes "a/c.png". It is kept when
        // there is nothing to remove, after another "..", or right after the leading slash. That
        // slash shows up as an empty first segment, which is kept so that absolute paths stay
        // absolute; later empty ones, from doubled slashes, are dropped.
        if (segment == ".." && !segments.empty() && segments.back() != ".." && !segments.back().empty())
            segments.pop_back();
        else if (segment != "." && !(segment.empty() && !segments.empty()))
            segments.push_back(segment);
        start = slash + 1;
    }
    std::string joined;
    for (size_t i = 0; i < segments.size(); ++i) joined += (i ? "/" : "") + segments[i];
    return joined;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // The slash is kept so that a file name can be appended directly: "ui/hud.plist" gives "ui/".
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& path) {
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder, not to an extension: "v1.2/hud" becomes
    // "v1.2/hud.png", while "ui/hud.plist" becomes "ui/hud.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ".png";
    return path.substr(0, dot) + ".png";
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // Created on the first call and shared by all later ones.
    static SpriteFrameCache instance;
    return &instance;
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    // The empty texture name leaves the choice of texture to the sheet.
    return addSheet(plist, "");
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return addSheet(plist, textureFile);
}

// Reads and checks everything before touching the cache, so a sheet that fails at any step adds no
// frames. In turn: find the file, parse it, check the format, read the frames, load the texture,
// then store.
bool SpriteFrameCache::addSheet(const std::string& plist, const std::string& textureFile) {
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plist);
    if (fullPath.empty()) {
        log("SpriteFrameCache: cannot find the sheet \"%s\"", plist.c_str());
        return false;
    }
    // A sheet whose recorded frames are all present is not read again, and textureFile is not
    // looked at in that case.
    if (isSheetComplete(fullPath)) return true;

    Data bytes = FileUtils::getInstance()->getDataFromFile(fullPath);
    PlistValue root;
    std::string error;
    const bool parsed = PlistValue::parse(bytes.getBytes(), bytes.getSize(), root, error);
    const PlistValue* frames = root.find("frames");
    if (!parsed || !frames || !frames->isDict()) {
        log("SpriteFrameCache: \"%s\" is not a sprite sheet (%s)", fullPath.c_str(),
            parsed ? "no frames dictionary" : error.c_str());
        return false;
    }
    // Stands in for a missing "metadata" so the lookups below need no null checks. The format then
    // stays 0 and the sheet is refused.
    static const PlistValue noMetadata = PlistValue::makeDict();
    const PlistValue* metadata = root.find("metadata");
    if (!metadata) metadata = &noMetadata;
    int format = 0;
    // The format may be stored as text or as a number. Text that is not a number reads as 0 and is
    // refused below.
    if (const PlistValue* formatValue = metadata->find("format"))
        format = formatValue->isString() ? std::atoi(formatValue->getString().c_str())
                                         : static_cast<int>(formatValue->getNumber());
    if (format < 1 || format > 3) {
        log("SpriteFrameCache: \"%s\" has sheet format %d; formats 1 to 3 are read", fullPath.c_str(),
            format);
        return false;
    }

    std::vector<SheetFrame> sheetFrames;
    for (const auto& entry : frames->getEntries()) {
        SheetFrame frame;
        frame.name = entry.first;
        std::string problem =
            entry.second.isDict() ? readFrame(entry.second, format, frame) : "not a dictionary";
        // Checked last, so a missing name is what gets reported even if the frame has other
        // problems.
        if (frame.name.empty()) problem = "a frame without a name";
        if (!problem.empty()) {
            log("SpriteFrameCache: \"%s\", frame \"%s\": %s", fullPath.c_str(), frame.name.c_str(),
                problem.c_str());
            return false;
        }
        sheetFrames.push_back(frame);
    }

    // The texture is chosen in this order: the caller's file, an absolute name from the sheet, a
    // name relative to the sheet's folder, and finally the sheet's own path with a .png ending.
    std::string textureName = textOf(*metadata, "textureFileName");
    std::string texturePath = withPngExtension(fullPath);
    if (!textureFile.empty())
        texturePath = textureFile;
    else if (FileUtils::getInstance()->isAbsolutePath(textureName))
        texturePath = textureName;
    else if (!textureName.empty())
        texturePath = normalised(folderOf(fullPath) + textureName);
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
    if (!texture) {
        log("SpriteFrameCache: the texture of \"%s\" cannot be loaded", fullPath.c_str());
        return false;
    }

    // A sheet loaded again after some of its frames were removed brings back only those.
    std::vector<std::string>& added = m_namesBySheet[fullPath];
    for (const SheetFrame& frame : sheetFrames) {
        // A name already cached keeps its frame, even one from another sheet, and is not recorded
        // under this sheet, so removing this sheet later leaves it alone.
        if (m_frames.count(frame.name)) continue;
        // The reference from new belongs to m_frames and is given back when the entry is removed.
        SpriteFrame* spriteFrame = new SpriteFrame();
        spriteFrame->init(texture, frame.rect, frame.rotated, frame.offset, frame.originalSize);
        m_frames[frame.name] = spriteFrame;
        // The name may still be listed from an earlier load whose frame was since removed; listing
        // it twice is avoided.
        if (std::find(added.begin(), added.end(), frame.name) == added.end()) added.push_back(frame.name);
    }
    return true;
}

// Compares the names recorded for a sheet with the frames now cached. If a sheet brought in "a"
// and "b" and "b" was removed by name, this gives false, and addSheet reads the file again and
// adds only "b".
bool SpriteFrameCache::isSheetComplete(const std::string& fullPath) const {
    auto sheet = m_namesBySheet.find(fullPath);
    if (sheet == m_namesBySheet.end()) return false;
    for (const std::string& name : sheet->second)
        if (!m_frames.count(name)) return false;
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    // A file that cannot be found resolves to an empty path, which addSheet never records, so the
    // answer is false.
    return isSheetComplete(FileUtils::getInstance()->fullPathForFilename(plist));
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto sheet = m_namesBySheet.find(FileUtils::getInstance()->fullPathForFilename(plist));
    if (sheet == m_namesBySheet.end()) return;
    // Removal goes by name, so a frame put under one of these names later through addSpriteFrame
    // goes as well. The list itself is not altered by the calls, and is erased only after the
    // loop.
    for (const std::string& name : sheet->second) removeSpriteFrameByName(name);
    m_namesBySheet.erase(sheet);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old entry is removed, because the same frame may already be stored under
    // this name with the cache holding its last reference.
    frame->retain();
    removeSpriteFrameByName(name);
    m_frames[name] = frame;
}

// An unknown name is ignored. The sheet lists keep the name, which is how isSheetComplete notices
// the gap. Sprites that retained the frame go on showing it.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto found = m_frames.find(name);
    if (found == m_frames.end()) return;
    found->second->release();
    m_frames.erase(found);
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& entry : m_frames) entry.second->release();
    m_frames.clear();
    // The sheet records go too, so the next load reads the file again.
    m_namesBySheet.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // A count of 1 means that only the cache still holds the frame. Sheet lists keep the
        // dropped names, so loading the sheet again brings those frames back.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            // Erasing invalidates the iterator, so the loop continues from the one erase returns.
            it = m_frames.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns nullptr for an unknown name. The frame is not retained for the caller, who has to do so
// to keep it beyond its removal from the cache, as Sprite::showFrame does.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second;
}

}  // namespace engine
