// Every skeletal-animation model the game has registered, by armature and animation name.
//
// Registering a model file reads it at once (so the file may be deleted right after) and loads
// the sprite sheets it lists: each from beside the model file, else from beside the name it was
// registered by (through the search paths), else by its own name on the search paths. A file
// that is missing or is not a model registers nothing and logs the reason; armatures of unknown
// names then come out empty (see Armature).
//
// Registering the same file again reads it again: when its bytes changed since, its new data
// replaces the old, so a model rewritten under the same name is never served stale; when they
// did not, nothing is parsed twice, but its sheets are loaded again, so frames dropped from the
// sprite-frame cache since (its unused frames removed between screens) come back before the next
// armature draws them. A name registered by a later file replaces the earlier file's. Armatures
// already made keep the data they were made from.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ArmatureData.h"
#include "engine/Ref.h"

namespace engine {

class ArmatureDataManager : public Ref {
public:
    static ArmatureDataManager* getInstance();
    // Forgets every model (tests; the next getInstance starts empty).
    static void destroyInstance();

    // The model file, resolved through the search paths. True when it was read.
    bool addArmatureFileInfo(const std::string& modelFile);
    // The same, after loading the sprite sheet `plist` with the texture `image`.
    bool addArmatureFileInfo(const std::string& image, const std::string& plist,
                             const std::string& modelFile);
    // Drops what that file registered (names a later file took over stay).
    void removeArmatureFileInfo(const std::string& modelFile);
    // Loads a sprite sheet for armature displays: the frames go to the sprite-frame cache.
    bool addSpriteFrameFromFile(const std::string& plist, const std::string& image);

    // Null when no registered file holds that name.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;
    std::shared_ptr<const AnimationData> getAnimationData(const std::string& name) const;
    // Null when no registered model lists that image (by name with or without its extension).
    const TextureData* getTextureData(const std::string& name) const;
    bool isModelFileLoaded(const std::string& modelFile) const;

private:
    struct ModelFile {
        size_t contentHash = 0;
        std::vector<std::string> armatures;
        std::vector<std::string> animations;
        std::vector<std::string> textures;
        std::vector<std::string> sheets;  // as the model lists them
    };

    ArmatureDataManager() = default;
    void forget(const std::string& fullPath);

    std::map<std::string, ModelFile> m_files;  // by full path
    // Each entry remembers the file that registered it.
    std::map<std::string, std::pair<std::string, std::shared_ptr<const ArmatureData>>> m_armatures;
    std::map<std::string, std::pair<std::string, std::shared_ptr<const AnimationData>>> m_animations;
    std::map<std::string, std::pair<std::string, TextureData>> m_textures;
};

}  // namespace engine
