// Toggle items: the shown sub-item, cycling on activation.
#include "engine/MenuItemToggle.h"

namespace engine {

// Keeps a list of sub-items of which only the one at m_selectedIndex is attached as a child. The
// list holds its own reference to each item from addSubItem until the destructor, because a
// detached item has no parent to keep it alive. Activation advances the index, and press states
// are forwarded to the shown item.
MenuItemToggle::~MenuItemToggle() {
    for (MenuItem* item : m_subItems) item->release();
}

MenuItemToggle* MenuItemToggle::createWithCallback(const Callback& callback,
                                                   const std::vector<MenuItem*>& items) {
    auto* toggle = new MenuItemToggle();
    if (toggle->initWithItems(callback, items)) return static_cast<MenuItemToggle*>(toggle->autorelease());
    delete toggle;
    return nullptr;
}

MenuItemToggle* MenuItemToggle::create(MenuItem* item) {
    return createWithCallback(Callback(), {item});
}

bool MenuItemToggle::initWithItems(const Callback& callback, const std::vector<MenuItem*>& items) {
    initWithCallback(callback);
    for (MenuItem* item : items) addSubItem(item);
    // This value matches no entry, so setSelectedIndex(0) does not mistake 0 for the current index
    // and return early. With an empty list it stays, and getSelectedItem gives null.
    m_selectedIndex = UINT32_MAX;
    setSelectedIndex(0);
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    item->retain();
    m_subItems.push_back(item);
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return m_selectedIndex < m_subItems.size() ? m_subItems[m_selectedIndex] : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
    if (index >= m_subItems.size() || index == m_selectedIndex) return;
    if (MenuItem* shown = getSelectedItem()) removeChild(shown, false);
    m_selectedIndex = index;
    MenuItem* item = m_subItems[index];
    addChild(item);
    const Size& size = item->getContentSize();
    setContentSize(size);
    item->setPosition(size.width / 2, size.height / 2);
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden sub-items are updated too, so they already have the right state when their turn
    // comes.
    for (MenuItem* item : m_subItems) item->setEnabled(enabled);
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::activate() {
    if (!isEnabled() || m_subItems.empty()) return;
    // With three items, index 2 goes to (2 + 1) % 3 = 0. The switch comes before the base
    // activation, so whatever that runs sees the new item.
    setSelectedIndex((m_selectedIndex + 1) % m_subItems.size());
    MenuItem::activate();
}

}  // namespace engine
