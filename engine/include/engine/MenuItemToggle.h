// A menu item that cycles through sub-items (on/off marks, say): activating it shows the next
// one, then runs the callback. Only the selected sub-item is shown; the toggle takes its size.
#pragma once

#include <vector>

#include "engine/MenuItem.h"

namespace engine {

class MenuItemToggle : public MenuItem {
public:
    MenuItemToggle() = default;
    ~MenuItemToggle() override;
    static MenuItemToggle* createWithCallback(const Callback& callback, const std::vector<MenuItem*>& items);
    static MenuItemToggle* create(MenuItem* item);
    bool initWithItems(const Callback& callback, const std::vector<MenuItem*>& items);

    // Null entries are ignored.
    void addSubItem(MenuItem* item);
    const std::vector<MenuItem*>& getSubItems() const { return m_subItems; }

    // An index out of range is ignored.
    void setSelectedIndex(unsigned int index);
    unsigned int getSelectedIndex() const { return m_selectedIndex; }
    MenuItem* getSelectedItem() const;

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    void activate() override;

private:
    std::vector<MenuItem*> m_subItems;  // retained
    unsigned int m_selectedIndex = 0;
};

}  // namespace engine
