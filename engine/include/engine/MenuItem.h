// The base of every tappable menu entry: a node with a callback, an enabled flag and a
// selected (pressed) state that its menu drives.
//
// Every item copies the process-wide default click sound when it is created and calls its own
// copy after its callback each time it is activated, so setting the default affects the items
// made afterwards, and an item may be given a sound of its own. A disabled item is neither
// selected nor activated. A plain item draws nothing: with a content size it is an invisible
// hit area.
#pragma once

#include <functional>

#include "engine/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;
    using ClickSound = std::function<void()>;

    MenuItem();
    static MenuItem* create();
    static MenuItem* create(const Callback& callback);
    bool initWithCallback(const Callback& callback);
    bool init(const Callback& callback) { return initWithCallback(callback); }

    static void setDefaultClickSound(const ClickSound& sound);
    static const ClickSound& getDefaultClickSound();

    void setCallback(const Callback& callback) { m_callback = callback; }
    // This item's own click sound (an empty one keeps the item silent).
    void setClickSound(const ClickSound& sound) { m_clickSound = sound; }
    const ClickSound& getClickSound() const { return m_clickSound; }

    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Pressed and released by the menu as the finger lands, moves and lifts.
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    bool isSelected() const { return m_selected; }

    // Runs the callback, then the click sound; nothing when disabled. The item may be
    // removed or freed by its callback.
    virtual void activate();

    // The area that takes touches, in the parent's (the menu's) space.
    Rect rect() const { return getBoundingBox(); }

private:
    Callback m_callback;
    ClickSound m_clickSound;
    bool m_enabled = true;
    bool m_selected = false;
};

}  // namespace engine
