// Label menu items: pressed scale and disabled colour.
#include "engine/MenuItemLabel.h"

#include "engine/Log.h"

namespace engine {

// Turns a node into a menu item that scales while pressed and changes the label's colour while
// disabled. Each change first saves what it replaces, in m_originalScale and m_enabledColor, and
// the opposite call puts it back. A null label makes creation fail.
MenuItemLabel* MenuItemLabel::create(Node* label, const Callback& callback) {
    auto* item = new MenuItemLabel();
    if (item->initWithLabel(label, callback)) return static_cast<MenuItemLabel*>(item->autorelease());
    delete item;
    return nullptr;
}

bool MenuItemLabel::initWithLabel(Node* label, const Callback& callback) {
    if (!label) {
        log("MenuItemLabel: no label");
        return false;
    }
    initWithCallback(callback);
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    // A null label is ignored, so a label can be replaced but not taken away.
    if (!label || label == m_label) return;
    if (m_label) removeChild(m_label, true);
    m_label = label;
    addChild(label);
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(Vec2::ZERO);
    m_enabledColor = label->getColor();
    setContentSize(label->getContentSize());
}

void MenuItemLabel::setDisabledColor(const Color3B& color) {
    m_disabledColor = color;
    if (!isEnabled() && m_label) m_label->setColor(color);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Disabling twice would otherwise save the disabled colour as the enabled one.
    if (enabled == isEnabled()) return;
    if (m_label) {
        if (!enabled) m_enabledColor = m_label->getColor();
        m_label->setColor(enabled ? m_enabledColor : m_disabledColor);
    }
    MenuItem::setEnabled(enabled);
}

void MenuItemLabel::selected() {
    if (!isEnabled()) return;
    // Saved only on the first press; a repeated call would save the enlarged or reduced scale and
    // multiply it again.
    if (!isSelected()) m_originalScale = getScale();
    MenuItem::selected();
    setScale(m_originalScale * SELECTED_SCALE);
}

void MenuItemLabel::unselected() {
    // Depends on the pressed state alone, so an item disabled while pressed still gets its scale
    // back.
    if (!isSelected()) return;
    MenuItem::unselected();
    setScale(m_originalScale);
}

}  // namespace engine
