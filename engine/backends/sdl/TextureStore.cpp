// Texture files decoded with SDL_image, one SDL texture per name.
#include "engine/sdl/TextureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

namespace engine::sdl {

TextureStore::~TextureStore() {
    for (auto& entry : m_textures) {
        if (entry.second) SDL_DestroyTexture(entry.second);
    }
}

// Files win over sprite frames of the same name. A frame's name yields the path of the whole
// texture it is cut from, so the caller still has to apply the frame's region.
std::string TextureStore::resolve(const std::string& name) {
    if (name.empty()) return "";
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(name);
    if (!path.empty() && files->isFileExist(path)) return path;
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        if (Texture2D* texture = frame->getTexture()) return texture->getPath();
    }
    return "";
}

SDL_Texture* TextureStore::texture(const std::string& name) {
    auto found = m_textures.find(name);
    // May be null: an earlier failure is answered from the map too, without touching the disk.
    if (found != m_textures.end()) return found->second;

    SDL_Texture* loaded = nullptr;
    const std::string path = resolve(name);
    if (path.empty()) {
        log("desktop: texture \"%s\" not found; drawn as a placeholder", name.c_str());
    } else if (!(loaded = IMG_LoadTexture(m_renderer, path.c_str()))) {
        log("desktop: texture \"%s\" cannot be decoded (%s); drawn as a placeholder", path.c_str(),
            IMG_GetError());
    }
    // Keyed by the requested name, not the resolved path, so two names for one file own separate
    // textures and the destructor frees each exactly once.
    m_textures.emplace(name, loaded);
    return loaded;
}

}  // namespace engine::sdl
