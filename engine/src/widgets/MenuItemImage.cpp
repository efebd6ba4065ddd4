// File-image menu items: sprites made from the named pictures.
#include "engine/MenuItemImage.h"

#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const Callback& callback) {
    return create(normalFile, selectedFile, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, const Callback& callback) {
    auto* item = new MenuItemImage();
    if (item->initWithFiles(normalFile, selectedFile, disabledFile, callback))
        return static_cast<MenuItemImage*>(item->autorelease());
    delete item;
    return nullptr;
}

bool MenuItemImage::initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                                  const std::string& disabledFile, const Callback& callback) {
    Sprite* normal = Sprite::create(normalFile);
    if (!normal) {
        log("MenuItemImage: cannot load the normal image \"%s\"", normalFile.c_str());
        return false;
    }
    // A selected or disabled picture that is named but missing is logged by the sprite and
    // the state shows the normal picture.
    Sprite* selected = selectedFile.empty() ? nullptr : Sprite::create(selectedFile);
    Sprite* disabled = disabledFile.empty() ? nullptr : Sprite::create(disabledFile);
    return initWithImages(normal, selected, disabled, callback);
}

}  // namespace engine
