// Registration of model files and the name lookups armatures are made from.
#include "engine/ArmatureDataManager.h"

#include <functional>

#include "engine/ArmatureModel.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

namespace engine {

namespace {

// Registers model files and hands out their armatures, animations and textures by name through one
// shared instance. addArmatureFileInfo reads a file into three name maps, storing with each entry
// the full path that owns it, while m_files lists the names each file brought. forget uses both to
// take a file's entries out again, on removal and before a changed file is registered anew.
// Armature and animation data is handed out as shared pointers, so holders keep it after it has
// been forgotten.
ArmatureDataManager* s_instance = nullptr;

// Keeps the slash, so "models/hero.ExportJson" gives "models/"; a bare file name gives an empty
// prefix.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// A dot counts only in the last part of the path: "skins/head.png" becomes "skins/head", while
// "v1.2/head" stays whole.
std::string withoutExtension(const std::string& name) {
    size_t dot = name.find_last_of('.');
    size_t slash = name.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name;
    return name.substr(0, dot);
}

// A sheet a model lists sits beside the model file; or beside the name the model was registered
// by, on the search paths (a model written to the writable folder lists the sheets of the one it
// was made from); or else on the search paths by its own name.
void loadListedSheet(const std::string& modelName, const std::string& modelPath, const std::string& sheet) {
    FileUtils* files = FileUtils::getInstance();
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    if (!files->isAbsolutePath(sheet)) {
        const std::string besideModel = folderOf(modelPath) + sheet;
        if (files->isFileExist(besideModel)) {
            frames->addSpriteFramesWithFile(besideModel);
            return;
        }
        const std::string besideName = files->fullPathForFilename(folderOf(modelName) + sheet);
        if (!folderOf(modelName).empty() && !besideName.empty() && files->isFileExist(besideName)) {
            frames->addSpriteFramesWithFile(besideName);
            return;
        }
    }
    frames->addSpriteFramesWithFile(sheet);
}

}  // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
    if (!s_instance) s_instance = new ArmatureDataManager();
    return s_instance;
}

void ArmatureDataManager::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& modelFile) {
    FileUtils* files = FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(modelFile);
    if (fullPath.empty() || !files->isFileExist(fullPath)) {
        log("ArmatureDataManager: cannot find the model \"%s\"", modelFile.c_str());
        return false;
    }
    std::string text = files->getStringFromFile(fullPath);
    size_t contentHash = std::hash<std::string>()(text);
    auto known = m_files.find(fullPath);
    if (known != m_files.end() && known->second.contentHash == contentHash) {
        for (const std::string& sheet : known->second.sheets) loadListedSheet(modelFile, fullPath, sheet);
        return true;
    }

    ArmatureModel model;
    std::string error;
    if (!ArmatureModel::read(text.data(), text.size(), model, error)) {
        log("ArmatureDataManager: \"%s\" is not a model: %s", fullPath.c_str(), error.c_str());
        return false;
    }
    forget(fullPath);

    ModelFile& file = m_files[fullPath];
    file.contentHash = contentHash;
    for (ArmatureData& armature : model.armatures) {
        const std::string name = armature.name;
        file.armatures.push_back(name);
        m_armatures[name] = {fullPath, std::make_shared<const ArmatureData>(std::move(armature))};
    }
    for (AnimationData& animation : model.animations) {
        const std::string name = animation.name;
        file.animations.push_back(name);
        m_animations[name] = {fullPath, std::make_shared<const AnimationData>(std::move(animation))};
    }
    for (TextureData& texture : model.textures) {
        file.textures.push_back(texture.name);
        m_textures[texture.name] = {fullPath, texture};
    }
    file.sheets = model.sheetFiles;
    for (const std::string& sheet : file.sheets) loadListedSheet(modelFile, fullPath, sheet);
    return true;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& image, const std::string& plist,
                                              const std::string& modelFile) {
    // The sheet's result is not part of the return value, which speaks for the model file alone.
    addSpriteFrameFromFile(plist, image);
    return addArmatureFileInfo(modelFile);
}

// Sprite frames loaded for the model stay in the cache; only the three name maps and the file
// record change.
void ArmatureDataManager::removeArmatureFileInfo(const std::string& modelFile) {
    forget(FileUtils::getInstance()->fullPathForFilename(modelFile));
}

bool ArmatureDataManager::addSpriteFrameFromFile(const std::string& plist, const std::string& image) {
    return SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, image);
}

void ArmatureDataManager::forget(const std::string& fullPath) {
    auto file = m_files.find(fullPath);
    if (file == m_files.end()) return;
    auto dropOwned = [&fullPath](auto& byName, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            auto found = byName.find(name);
            // A later file may have taken the name over. If A and then B registered "hero",
            // forgetting A leaves B's entry alone.
            if (found != byName.end() && found->second.first == fullPath) byName.erase(found);
        }
    };
    dropOwned(m_armatures, file->second.armatures);
    dropOwned(m_animations, file->second.animations);
    dropOwned(m_textures, file->second.textures);
    // Erased last, because the name lists walked above live in this record.
    m_files.erase(file);
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto found = m_armatures.find(name);
    return found == m_armatures.end() ? nullptr : found->second.second;
}

std::shared_ptr<const AnimationData> ArmatureDataManager::getAnimationData(const std::string& name) const {
    auto found = m_animations.find(name);
    return found == m_animations.end() ? nullptr : found->second.second;
}

// An exact match wins, then "head.png" falls back to "head". The pointer leads into m_textures, so
// don't keep it across calls that add or remove model files.
const TextureData* ArmatureDataManager::getTextureData(const std::string& name) const {
    auto found = m_textures.find(name);
    if (found == m_textures.end()) found = m_textures.find(withoutExtension(name));
    return found == m_textures.end() ? nullptr : &found->second.second;
}

bool ArmatureDataManager::isModelFileLoaded(const std::string& modelFile) const {
    return m_files.count(FileUtils::getInstance()->fullPathForFilename(modelFile)) > 0;
}

}  // namespace engine
