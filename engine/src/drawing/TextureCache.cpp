// The texture cache and its background loader.
#include "engine/TextureCache.h"

#include <utility>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace engine {

namespace {

// Reads an image's header from a resolved path; unknown on any failure.
Image readImage(const std::string& fullPath) {
    Image image;
    if (fullPath.empty()) return image;
    Data data = FileUtils::getInstance()->getDataFromFile(fullPath);
    image.initWithImageData(data.getBytes(), data.getSize());
    return image;
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    static TextureCache instance;
    return &instance;
}

// The loader thread starts inside this initialiser, so the mutex, condition, queue and stop flag
// it uses must be declared before m_loader in the class.
TextureCache::TextureCache() : m_loader([this] { runLoader(); }) {}

TextureCache::~TextureCache() {
    {
        // Setting the flag under the mutex keeps it from slipping in between the loader's check
        // and its wait, where the wake-up would be lost and join would hang.
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_stopping = true;
    }
    m_requestReady.notify_all();
    m_loader.join();
    removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& path) const {
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    return fullPath.empty() ? path : fullPath;
}

Texture2D* TextureCache::insert(const std::string& fullPath, const Image& image) {
    auto found = m_textures.find(fullPath);
    // Two requests for one file can both get this far; the first texture is kept, so callers share
    // it and the later image is dropped.
    if (found != m_textures.end()) return found->second;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image, fullPath)) {
        texture->release();
        return nullptr;
    }
    // The map takes over the reference the texture was created with. The returned pointer carries
    // no extra one, so a caller that keeps it must hold its own.
    m_textures[fullPath] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) {
        log("TextureCache: cannot find the image \"%s\"", path.c_str());
        return nullptr;
    }
    if (Texture2D* cached = getTextureForKey(fullPath)) return cached;
    Texture2D* texture = insert(fullPath, readImage(fullPath));
    if (!texture) log("TextureCache: \"%s\" is not a PNG or JPEG image", fullPath.c_str());
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture2D*)> callback) {
    if (m_readsOnMainThread) {
        // Two hops: the first may run in this very frame's task step, the second never does.
        MainThreadQueue::getInstance()->post([this, path, callback = std::move(callback)]() mutable {
            MainThreadQueue::getInstance()->post([this, path, callback = std::move(callback)] {
                const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
                completeLoad(path, fullPath, readImage(fullPath), callback);
            });
        });
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_requests.push_back({path, std::move(callback)});
    }
    m_requestReady.notify_one();
}

void TextureCache::runLoader() {
    for (;;) {
        LoadRequest request;
        {
            std::unique_lock<std::mutex> lock(m_requestMutex);
            m_requestReady.wait(lock, [this] { return m_stopping || !m_requests.empty(); });
            if (m_stopping) return;
            request = std::move(m_requests.front());
            m_requests.erase(m_requests.begin());
        }
        std::string fullPath = FileUtils::getInstance()->fullPathForFilename(request.path);
        Image image = readImage(fullPath);
        // The cache itself is touched on the main thread only.
        MainThreadQueue::getInstance()->post(
            [this, path = std::move(request.path), fullPath, image, callback = std::move(request.callback)] {
                completeLoad(path, fullPath, image, callback);
            });
    }
}

void TextureCache::completeLoad(const std::string& path, const std::string& fullPath, const Image& image,
                                const std::function<void(Texture2D*)>& callback) {
    Texture2D* texture = nullptr;
    if (fullPath.empty())
        log("TextureCache: cannot find the image \"%s\"", path.c_str());
    else if (!(texture = insert(fullPath, image)))
        log("TextureCache: \"%s\" is not a PNG or JPEG image", fullPath.c_str());
    if (callback) callback(texture);
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    // Keys resolve through the search paths as they are now, so a relative key can miss a texture
    // cached before those paths changed.
    auto found = m_textures.find(keyFor(key));
    return found == m_textures.end() ? nullptr : found->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second == texture) {
            it->second->release();
            m_textures.erase(it);
            // insert stores each texture under one key, so the search can end here, and the loop
            // does not advance the erased iterator.
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto found = m_textures.find(keyFor(key));
    if (found == m_textures.end()) return;
    found->second->release();
    m_textures.erase(found);
}

void TextureCache::removeAllTextures() {
    for (auto& entry : m_textures) entry.second->release();
    m_textures.clear();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 means that only the cache's own reference is left.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
