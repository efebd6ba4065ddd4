// A menu item shown by up to three images: normal, selected (while pressed) and disabled.
// A missing selected or disabled image shows the normal one in that state. The images are
// children placed at the item's bottom-left; the item takes the normal image's size.
#pragma once

#include "engine/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    MenuItemSprite() = default;
    // Null (logged) without a normal image.
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, const Callback& callback);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage = nullptr,
                                  const Callback& callback = Callback());
    bool initWithImages(Node* normalImage, Node* selectedImage, Node* disabledImage,
                        const Callback& callback);

    void setNormalImage(Node* image);
    Node* getNormalImage() const { return m_normal; }
    void setSelectedImage(Node* image);
    Node* getSelectedImage() const { return m_selected; }
    void setDisabledImage(Node* image);
    Node* getDisabledImage() const { return m_disabled; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void replaceImage(Node*& slot, Node* image, int zOrder);
    // Shows the one image the state calls for.
    void updateImagesVisibility();

    Node* m_normal = nullptr;
    Node* m_selected = nullptr;
    Node* m_disabled = nullptr;
};

}  // namespace engine
