// Menus: tracking one touch from press to release over the items.
#include "engine/Menu.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Touch.h"

namespace engine {

// Follows a single touch over the menu's items and activates the one under it on release. A press
// on a usable item moves the state from WAITING to TRACKING_TOUCH, moves shift the highlight, and
// release, cancel or leaving the scene returns it to WAITING. The highlighted item is held in
// m_selectedItem with a reference of its own, swapped by setSelectedItem and dropped here if one
// is left. Highlight calls are paired by the callers: each calls unselected on the old item before
// letting it go.
Menu::~Menu() {
    if (m_selectedItem) m_selectedItem->release();
}

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    return createWithArray(std::vector<MenuItem*>(items));
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (menu->initWithArray(items)) return static_cast<Menu*>(menu->autorelease());
    delete menu;
    return nullptr;
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    Layer::init();
    const Size window = Director::getInstance()->getWinSize();
    setPosition(window.width / 2, window.height / 2);
    int z = 0;
    // Null entries are skipped without using up a z value. Later items get higher ones, which
    // itemForTouch relies on for overlaps.
    for (MenuItem* item : items)
        if (item) addChild(item, z++);

    m_listener = EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    m_listener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    m_listener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    m_listener->onTouchCancelled = [this](Touch* touch, Event*) { onTouchCancelled(touch); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener, this);
    return true;
}

bool Menu::isShownInTree() const {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    const std::vector<Node*> order = getSortedChildren();
    // Walked from the back, so where items overlap the one later in the sorted order wins.
    // Children that are not menu items, and hidden or disabled items, let the search go on to
    // those below.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(point)) return item;
    }
    return nullptr;
}

void Menu::setSelectedItem(MenuItem* item) {
    // Retained before the old one is released, so passing the item already held cannot free it in
    // between.
    if (item) item->retain();
    if (m_selectedItem) m_selectedItem->release();
    m_selectedItem = item;
}

bool Menu::onTouchBegan(Touch* touch) {
    // The state test refuses a second finger while one is being tracked.
    if (m_state != State::WAITING || !m_enabled || !isShownInTree()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    setSelectedItem(item);
    item->selected();
    m_state = State::TRACKING_TOUCH;
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (m_state != State::TRACKING_TOUCH) return;
    MenuItem* item = itemForTouch(touch);
    if (item == m_selectedItem) return;
    // The new item may be null when the finger slides off. Tracking goes on, so sliding back
    // highlights an item again.
    if (m_selectedItem) m_selectedItem->unselected();
    setSelectedItem(item);
    if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch) {
    if (m_state != State::TRACKING_TOUCH) return;
    // State and selection are reset before the callback, which therefore finds the menu ready for
    // a new touch.
    m_state = State::WAITING;
    MenuItem* item = m_selectedItem;
    if (!item) return;
    // The pressed item stays alive through its callback, which may remove it or this menu.
    item->retain();
    setSelectedItem(nullptr);
    item->unselected();
    // Only a move of the finger takes the press off an item: one that moved away under a still
    // finger (a bouncing drop) still activates, while menu and item still accept.
    if (m_enabled && item->getParent() == this && item->isEnabled() && item->isVisible()) item->activate();
    // Only the local pointer is used after activate, since the callback may have destroyed the
    // menu.
    item->release();
}

void Menu::onTouchCancelled(Touch*) {
    if (m_state != State::TRACKING_TOUCH) return;
    m_state = State::WAITING;
    if (m_selectedItem) m_selectedItem->unselected();
    setSelectedItem(nullptr);
}

void Menu::removeChild(Node* child, bool cleanup) {
    if (child && child == m_selectedItem) {
        // The item loses its highlight while it is still a child. Tracking continues, so the same
        // finger can move on to another item.
        m_selectedItem->unselected();
        setSelectedItem(nullptr);
    }
    Layer::removeChild(child, cleanup);
}

void Menu::onExit() {
    // Without this reset a menu removed in mid-touch would come back still tracking and refuse
    // every new press.
    if (m_state == State::TRACKING_TOUCH) {
        if (m_selectedItem) m_selectedItem->unselected();
        setSelectedItem(nullptr);
        m_state = State::WAITING;
    }
    Layer::onExit();
}

}  // namespace engine
