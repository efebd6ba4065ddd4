// A menu item whose images are picture files: normal, and optionally selected and disabled
// (an empty name means none). A normal picture that cannot be loaded gives no item.
#pragma once

#include <string>

#include "engine/MenuItemSprite.h"

namespace engine {

class MenuItemImage : public MenuItemSprite {
public:
    MenuItemImage() = default;
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const Callback& callback);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile = "", const Callback& callback = Callback());
    bool initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                       const std::string& disabledFile, const Callback& callback);
};

}  // namespace engine
