// Image menu items: which image each state shows.
#include "engine/MenuItemSprite.h"

#include "engine/Log.h"

namespace engine {

// Holds up to three child nodes as the images of one menu item and lets at most one of them be
// visible. Both factories end in initWithImages, which passes each image through replaceImage.
// State changes go to the base class first and then to updateImagesVisibility, which chooses
// afresh from the enabled and selected flags, so no record of the shown image has to be kept in
// step.
MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, const Callback& callback) {
    return create(normalImage, selectedImage, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       const Callback& callback) {
    auto* item = new MenuItemSprite();
    if (item->initWithImages(normalImage, selectedImage, disabledImage, callback))
        return static_cast<MenuItemSprite*>(item->autorelease());
    delete item;
    return nullptr;
}

bool MenuItemSprite::initWithImages(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                    const Callback& callback) {
    if (!normalImage) {
        log("MenuItemSprite: no normal image");
        return false;
    }
    initWithCallback(callback);
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image, int zOrder) {
    // Setting the image already in the slot has to stop here: the removal below drops the parent's
    // reference and could free the node before it is added again.
    if (image == slot) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        addChild(image, zOrder);
        image->setAnchorPoint(Vec2::ZERO);
        image->setPosition(Vec2::ZERO);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normal, image, 0);
    // Only the normal image sets the item's size. Clearing it keeps the last size.
    if (m_normal) setContentSize(m_normal->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(m_selected, image, 0);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(m_disabled, image, 0);
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = m_normal;
    if (!isEnabled() && m_disabled) shown = m_disabled;
    // Selection counts only while enabled, so a disabled item never shows its selected image.
    // Without a disabled image it falls back to the normal one.
    if (isEnabled() && isSelected() && m_selected) shown = m_selected;
    for (Node* image : {m_normal, m_selected, m_disabled})
        if (image) image->setVisible(image == shown);
}

}  // namespace engine
