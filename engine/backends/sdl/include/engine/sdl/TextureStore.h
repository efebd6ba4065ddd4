// The desktop's pixels for the textures the render commands name.
//
// A command names a texture by its file (a full path, or a name the search paths resolve) or by
// a sprite frame's name; the store decodes the file once with SDL_image and keeps the texture
// for the renderer it was made on. A name that cannot be loaded is logged once and stays null,
// so a frame never retries a missing file.
#pragma once

#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class TextureStore {
public:
    explicit TextureStore(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // The texture for a name, or null when it cannot be loaded.
    SDL_Texture* texture(const std::string& name);
    // The file a name stands for, or "" when there is none.
    static std::string resolve(const std::string& name);

private:
    SDL_Renderer* m_renderer;
    std::map<std::string, SDL_Texture*> m_textures;  // null: tried and failed
};

}  // namespace engine::sdl
