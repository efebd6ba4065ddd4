// Sprite frames by name, loaded from sprite-sheet plists (the XML property-list format,
// formats 1 to 3) or added one by one.
//
// A sheet is all or nothing: a sheet that cannot be read, is malformed or whose texture
// cannot be loaded adds no frame and logs an error. A name that is already cached keeps
// its frame when another sheet brings the same name, and removing a sheet removes only the
// frames it added. Loading a sheet that is already loaded does nothing, unless some of its
// frames were removed since: then it brings those back.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    ~SpriteFrameCache();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // The texture is the sheet's "metadata/textureFileName", relative to the sheet's folder,
    // or else the sheet's own name with ".png". True when the sheet is loaded.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the sheet's texture given (resolved through the search paths).
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void removeSpriteFramesFromFile(const std::string& plist);

    // Replaces a frame of the same name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    // Drops the frames that nothing but the cache holds.
    void removeUnusedSpriteFrames();

    // Null when no frame has that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    size_t getSpriteFrameCount() const { return m_frames.size(); }

private:
    SpriteFrameCache() = default;

    // An empty `textureFile` takes the texture the sheet names.
    bool addSheet(const std::string& plist, const std::string& textureFile);
    // Loaded, and every frame it added still cached.
    bool isSheetComplete(const std::string& fullPath) const;

    std::map<std::string, SpriteFrame*> m_frames;
    // The names each loaded sheet (by full path) added.
    std::map<std::string, std::vector<std::string>> m_namesBySheet;
};

}  // namespace engine
