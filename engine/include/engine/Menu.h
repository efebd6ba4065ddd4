// A layer of menu items that takes taps with its own swallowing one-by-one touch listener.
//
// A finger landing on an enabled, visible item selects (presses) it and claims the touch;
// moving onto another item presses that one instead, moving off every item releases the
// pressed one; lifting the finger releases the pressed item and activates it. Only a move of the
// finger takes the press off an item: an item that moves away under a still finger (a drop
// bouncing while it is tapped) still activates when the finger lifts. A touch is
// refused while the menu is disabled or it or an ancestor is hidden. Items are hit-tested
// topmost first. Like the engine's usual menu it is centred in the window, filling it.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/Layer.h"
#include "engine/MenuItem.h"

namespace engine {

class EventListenerTouchOneByOne;
class Touch;

class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };

    Menu() = default;
    ~Menu() override;
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    template <typename... Items>
    static Menu* create(MenuItem* item, Items*... items) {
        return createWithArray({item, items...});
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item) { return createWithArray({item}); }
    bool initWithArray(const std::vector<MenuItem*>& items);
    bool init() override { return initWithArray({}); }

    // The whole menu's switch, separate from each item's.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    State getState() const { return m_state; }
    MenuItem* getSelectedItem() const { return m_selectedItem; }

    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    // The topmost enabled, visible item under the touch, or null.
    MenuItem* itemForTouch(const Touch* touch) const;
    void setSelectedItem(MenuItem* item);
    bool isShownInTree() const;

    EventListenerTouchOneByOne* m_listener = nullptr;
    bool m_enabled = true;
    State m_state = State::WAITING;
    MenuItem* m_selectedItem = nullptr;  // retained while pressed
};

}  // namespace engine
