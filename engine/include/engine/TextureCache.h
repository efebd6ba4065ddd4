// Textures by file, loaded once and shared. Keys are the files' full paths (as resolved by
// FileUtils), so "a.png" and its full path name the same texture.
//
// `addImageAsync` reads the file on a worker thread and calls back on the main thread,
// through the main-thread queue, in a later frame, never from inside the call: with the
// texture, with the one already cached, or with null when the image cannot be loaded.
// Callbacks run in the order their loads finish.
//
// `setReadsOnMainThread(true)` (the headless backend's choice) reads each file on the main
// thread instead, a frame after the call: completions then come in request order and in a frame
// fixed by the call's, so a run on the virtual clock replays exactly.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Image.h"
#include "engine/Texture2D.h"

namespace engine {

class TextureCache {
public:
    static TextureCache* getInstance();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The cached texture for the file, loading it first if needed; null (and a logged
    // error) when the file is missing or not an image. The cache keeps its reference.
    Texture2D* addImage(const std::string& path);
    void addImageAsync(const std::string& path, std::function<void(Texture2D*)> callback);
    void setReadsOnMainThread(bool onMainThread) { m_readsOnMainThread = onMainThread; }

    // Null when the file's texture is not cached.
    Texture2D* getTextureForKey(const std::string& key) const;
    size_t getTextureCount() const { return m_textures.size(); }

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    // Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();

private:
    TextureCache();

    struct LoadRequest {
        std::string path;
        std::function<void(Texture2D*)> callback;
    };

    std::string keyFor(const std::string& path) const;
    // Caches a texture for an image already read; returns the cached one if there is one.
    Texture2D* insert(const std::string& fullPath, const Image& image);
    // On the main thread: caches what was read for `path` and hands it to the callback.
    void completeLoad(const std::string& path, const std::string& fullPath, const Image& image,
                      const std::function<void(Texture2D*)>& callback);
    void runLoader();

    std::map<std::string, Texture2D*> m_textures;

    std::mutex m_requestMutex;
    std::condition_variable m_requestReady;
    std::vector<LoadRequest> m_requests;
    bool m_stopping = false;
    bool m_readsOnMainThread = false;
    std::thread m_loader;
};

}  // namespace engine
